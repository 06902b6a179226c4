#include "app/MenuActions.h"

#include "app/Suspension.h"
#include "persist/SettingsRecord.h"
#include "rules/GameBoard.h"
#include "sound/PlaySound.h"

namespace {

// The flag flips, then the click plays: heard only when sound has just been switched on.
bool flipAndClick(uint8_t& flag) {
    flag = flag != 0 ? 0 : 1;
    playSound(SoundId::click, settingsRecord().soundEnabled != 0);
    return true;
}

}  // namespace

bool newGameAction() {
    gameBoard().startNewGame();
    return true;
}

bool restartGameAction() {
    gameBoard().restartGame();
    return true;
}

bool suspendAction() {
    suspendGame();
    return true;
}

bool exitAction() {
    gameBoard().exitGame();
}

bool autoplayAction() {
    return flipAndClick(settingsRecord().autoplayEnabled);
}

bool soundAction() {
    return flipAndClick(settingsRecord().soundEnabled);
}
