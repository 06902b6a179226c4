#pragma once

#include "persist/SettingsRecordFields.h"

// Made once while the game is built at start-up; it lives until the process ends. The
// command-line player makes one that is not kept in storage.
void createSettingsRecord(int32_t themeCount, bool keptInStorage = true);
void destroySettingsRecord();

// Null until it has been made.
SettingsRecord* settingsRecordIfMade();
SettingsRecord& settingsRecord();
