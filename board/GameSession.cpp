#include "board/GameSession.h"

#include "persist/GameData.h"
#include "persist/GameInProgressFile.h"
#include "persist/RandomGameNumber.h"
#include "persist/SettingsRecord.h"
#include "platform/ExitProgram.h"
#include "sound/PlaySound.h"

SettingsRecord& GameSession::record() {
    return settingsRecord();
}

int32_t GameSession::randomGameNumber() {
    return chooseRandomGameNumber();
}

void GameSession::playSound(BoardSound sound) {
    ::playSound(soundIdOf(sound), settingsRecord().soundEnabled != 0);
}

void GameSession::saveStatistics() {
    saveGameData(settingsRecord());
}

void GameSession::saveGameInProgress(const GameInProgress* game) {
    ::saveGameInProgress(game);
}

StoredGame GameSession::loadGameInProgress(GameInProgress& game) {
    return ::loadGameInProgress(game);
}

void GameSession::keepDamagedGameInProgress() {
    ::keepDamagedGameInProgress();
}

void GameSession::exitProgram() {
    ::exitProgram();
}
