#include "board/GameSession.h"

#include "persist/GameData.h"
#include "persist/GameInProgressFile.h"
#include "persist/RandomGameNumber.h"
#include "persist/SettingsRecord.h"
#include "platform/ExitProgram.h"
#include "sound/PlaySound.h"
#include "ui/FrameHost.h"

SettingsRecord& GameSession::record() {
    return settingsRecord();
}

// The clock the action reads is the one it would reach had every flight and sound before it
// been waited out in its place: the frame loop plays them only once the action is done.
int32_t GameSession::randomGameNumber() {
    FrameHost* host = frameHostIfSet();
    return host != nullptr ? chooseRandomGameNumber(host->tickAfterQueued()) : chooseRandomGameNumber();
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
