#include "persist/SettingsRecord.h"

#include "persist/GameData.h"

namespace {

SettingsRecord* gRecord = nullptr;

}  // namespace

SettingsRecord::SettingsRecord(int32_t themeCount) : themeCount(themeCount) {}

void createSettingsRecord(int32_t themeCount) {
    if (gRecord == nullptr) {
        gRecord = new SettingsRecord(themeCount);
        // The options, statistics and lists are loaded, and saved back at once.
        loadGameData();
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
