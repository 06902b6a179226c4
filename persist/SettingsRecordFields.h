#pragma once

#include <cstdint>

#include "foundation/GVector.h"
#include "persist/AppState.h"

// The one in-memory record of the application state, the options, the statistics and the game
// lists, shared by every part of the game. Apart from the process's own record
// (SettingsRecord.h), so the rules play by the one their session hands them.
struct SettingsRecord {
    // A record kept in storage loads the player's data when it is made, and every save writes
    // it; one that is not (the command-line player's) lives in memory only.
    explicit SettingsRecord(int32_t themeCount, bool keptInStorage = true);

    AppState state = AppState::splash;
    int32_t cardTheme = 5;
    int32_t themeCount = 0;
    int32_t animationSpeed = 4;
    int32_t gamesWon = 0;
    int32_t gamesPlayed = 0;
    uint8_t soundEnabled = 1;
    uint8_t autoplayEnabled = 1;
    int32_t longestStreak = 0;
    int32_t currentStreak = 0;
    int32_t gameNumber = 0;
    GVector<int32_t> wonList{4};
    GVector<int32_t> lostList{4};
    char messageBuffer[200] = {};
    uint8_t noMoveYet = 1;
    uint8_t showUndoHint = 1;
    uint8_t errorShown = 0;
    uint8_t clearGamesPending = 0;
    bool keptInStorage = true;
};
