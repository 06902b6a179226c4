#include "persist/SettingsRecord.h"

#include "persist/GameData.h"

namespace {

SettingsRecord* gRecord = nullptr;

}  // namespace

// The options, statistics and lists are loaded, and saved back at once.
SettingsRecord::SettingsRecord(int32_t themeCount, bool keptInStorage)
    : themeCount(themeCount) {
    this->keptInStorage = keptInStorage;
    loadGameData(*this);
}

void createSettingsRecord(int32_t themeCount, bool keptInStorage) {
    if (gRecord == nullptr) {
        gRecord = new SettingsRecord(themeCount, keptInStorage);
    }
}

SettingsRecord* settingsRecordIfMade() {
    return gRecord;
}

SettingsRecord& settingsRecord() {
    if (gRecord == nullptr) {
        createSettingsRecord(0);
    }
    return *gRecord;
}

void destroySettingsRecord() {
    delete gRecord;
    gRecord = nullptr;
}
