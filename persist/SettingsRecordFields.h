#pragma once

#include <cstdint>

#include "rules/GameRecord.h"

// The one in-memory record of the application state, the options, the statistics and the game
// lists, shared by every part of the game: the rules' record (rules/GameRecord.h) with the
// view's options beside it. Apart from the process's own record (SettingsRecord.h).
struct SettingsRecord : GameRecord {
    // A record kept in storage loads the player's data when it is made, and every save writes
    // it; one that is not (the command-line player's) lives in memory only.
    explicit SettingsRecord(int32_t themeCount, bool keptInStorage = true);
    SettingsRecord(const SettingsRecord&) = delete;
    SettingsRecord& operator=(const SettingsRecord&) = delete;
    // The record handed down is taken back as it ends.
    ~SettingsRecord();

    int32_t cardTheme = 5;
    int32_t themeCount = 0;
    int32_t animationSpeed = 4;
    uint8_t soundEnabled = 1;
    char messageBuffer[200] = {};
    uint8_t clearGamesPending = 0;
};
