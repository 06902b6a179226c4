#pragma once

#include "persist/SettingsRecordFields.h"

// Start-up makes the process's record once the card themes are counted and hands it down
// here; the record takes itself back when it ends. The command-line player makes one that is
// not kept in storage.
void handDownSettingsRecord(SettingsRecord* record);

// Null until it has been handed down.
SettingsRecord* settingsRecordIfMade();

// The record handed down; asking before start-up made it is the fatal "not started" report.
SettingsRecord& settingsRecord();
