#pragma once

#include <cstdlib>

#include "persist/RandomGameNumber.h"
#include "rules/SessionEvents.h"

namespace cli {

// The command-line player's session: it plays by its own record in memory, not the player's,
// has no sound, keeps nothing in storage and leaves no game to resume.
class CliSession : public SessionEvents {
public:
    CliSession() { record_.keptInStorage = false; }

    GameRecord& record() override { return record_; }
    int32_t randomGameNumber() override { return chooseRandomGameNumber(); }
    void playSound(BoardSound) override {}
    void saveStatistics() override {}
    void saveGameInProgress(const GameInProgress*) override {}
    StoredGame loadGameInProgress(GameInProgress&) override { return StoredGame::none; }
    void keepDamagedGameInProgress() override {}
    [[noreturn]] void exitProgram() override { std::exit(0); }

private:
    GameRecord record_;
};

}  // namespace cli
