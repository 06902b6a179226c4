#pragma once

#include "persist/SettingsRecordFields.h"
#include "rules/SessionEvents.h"
#include "sound/SoundId.h"

// The game's session: plays what the rules raise beyond the board, with the process's one
// settings record: each sound when sounds are on, the saves to storage, the end of the process.
// The game context hands it down, and the tests' recording view for tests without one.
class GameSession : public SessionEvents {
public:
    SettingsRecord& record() override;
    int32_t randomGameNumber() override;
    void playSound(BoardSound sound) override;
    void saveStatistics() override;
    void saveGameInProgress(const GameInProgress* game) override;
    StoredGame loadGameInProgress(GameInProgress& game) override;
    void keepDamagedGameInProgress() override;
    [[noreturn]] void exitProgram() override;
};

// The rules' sound as the game's sound numbers have it.
constexpr SoundId soundIdOf(BoardSound sound) {
    return static_cast<SoundId>(sound);
}

static_assert(soundIdOf(BoardSound::click) == SoundId::click && soundIdOf(BoardSound::card) == SoundId::card &&
              soundIdOf(BoardSound::error) == SoundId::error && soundIdOf(BoardSound::gameWon) == SoundId::gameWon &&
              soundIdOf(BoardSound::gameOver) == SoundId::gameOver && soundIdOf(BoardSound::none) == SoundId::none);
