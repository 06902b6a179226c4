/*
 * Makes the settings record, which fills itself through loadGameData while it is constructed, and
 * keeps in gRecord the one that settingsRecord and settingsRecordIfMade give out.
 */
#include "persist/SettingsRecord.h"

#include "foundation/ErrorBox.h"
#include "foundation/HandedDown.h"
#include "persist/GameData.h"

namespace {

HandedDown<SettingsRecord> gRecord;

}  // namespace

// The options, statistics and lists are loaded, and saved back at once.
SettingsRecord::SettingsRecord(int32_t themeCount, bool keptInStorage)
    : themeCount(themeCount) {
    // Set before loadGameData, which is given only the record and can learn the choice from
    // nothing else.
    this->keptInStorage = keptInStorage;
    loadGameData(*this);
}

SettingsRecord::~SettingsRecord() {
    gRecord.takeBack(this);
}

void handDownSettingsRecord(SettingsRecord* record) {
    gRecord.handDown(record);
}

SettingsRecord* settingsRecordIfMade() {
    return gRecord.get();
}

SettingsRecord& settingsRecord() {
    if (gRecord.get() == nullptr) {
        FatalErrorBox("in SettingsRecord: \nThe game has not been started.");
    }
    return *gRecord.get();
}
