#pragma once

#include "rules/BoardSound.h"
#include "rules/GameInProgress.h"
#include "rules/GameRecord.h"

// What the rules cause beyond the board, played by the game's session above them: the record
// they play by (its switches too: sounds, autoplay), the sounds, the saves and the end of the
// process. The rules raise each where their algorithms cause it and know nothing of how it is
// played; the board's session (board/GameSession.h) plays them for the game, the
// command-line player's for itself.
class SessionEvents {
public:
    // A session handed down is taken back as it ends.
    virtual ~SessionEvents();

    // The state, the options, the statistics and the game lists the rules play by and change.
    virtual GameRecord& record() = 0;

    // A game number for a new deal, drawn from the clock.
    virtual int32_t randomGameNumber() = 0;

    // Played when the record's sounds are on.
    virtual void playSound(BoardSound sound) = 0;

    // The statistics, the game lists and the game number reach storage.
    virtual void saveStatistics() = 0;

    // The game in progress replaced, or emptied when there is none (null).
    virtual void saveGameInProgress(const GameInProgress* game) = 0;

    // What the previous run left; the file kept aside when the rules cannot follow it.
    virtual StoredGame loadGameInProgress(GameInProgress& game) = 0;
    virtual void keepDamagedGameInProgress() = 0;

    [[noreturn]] virtual void exitProgram() = 0;
};

// The program hands its session down before the first deal; null takes it away.
void setSessionEvents(SessionEvents* session);

// Reports with a fatal box when no session was handed down.
SessionEvents& sessionEvents();
