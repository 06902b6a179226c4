#pragma once

#include <cstdint>

#include "foundation/GVector.h"
#include "rules/AppState.h"

// What the rules play by and change of the application's record: the state, the game number,
// the autoplay switch, the statistics they count, the game lists they add to and the flags of
// the game under way. The settings record is one, with the options of the view beside it.
struct GameRecord {
    AppState state = AppState::splash;
    int32_t gamesWon = 0;
    int32_t gamesPlayed = 0;
    uint8_t autoplayEnabled = 1;
    int32_t longestStreak = 0;
    int32_t currentStreak = 0;
    int32_t gameNumber = 0;
    GVector<int32_t> wonList{4};
    GVector<int32_t> lostList{4};
    uint8_t noMoveYet = 1;
    uint8_t showUndoHint = 1;
    uint8_t errorShown = 0;
    // The stamp the next lost entry takes: 0 for a new record, handed out again in file order
    // as the lists are loaded.
    uint32_t stampCounter = 0;
    // Whether the record is the player's, kept in storage; the command-line player's is not.
    bool keptInStorage = true;
};
