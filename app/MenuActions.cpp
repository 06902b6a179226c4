/*
 * Carries out menu commands by passing them to the board, the suspension or the settings record.
 * The two toggles share one helper.
 */
#include "app/MenuActions.h"

#include "app/Suspension.h"
#include "persist/SettingsRecordFields.h"
#include "rules/GameBoard.h"
#include "sound/PlaySound.h"

namespace {

// The flag flips, then the click plays: heard only when sound has just been switched on.
bool flipAndClick(const SettingsRecord& settings, uint8_t& flag) {
    // Any nonzero flag becomes 0. For the sound toggle this is the very field the next line reads,
    // so the flip must come first: 0 to 1 clicks, 1 to 0 is silent.
    flag = flag != 0 ? 0 : 1;
    playSound(SoundId::click, settings.soundEnabled != 0);
    return true;
}

}  // namespace

bool newGameAction(GameBoard& board) {
    board.startNewGame();
    return true;
}

bool restartGameAction(GameBoard& board) {
    board.restartGame();
    return true;
}

bool suspendAction(GameContext& context) {
    suspendGame(context);
    return true;
}

bool exitAction(GameBoard& board) {
    board.exitGame();
}

bool autoplayAction(SettingsRecord& settings) {
    return flipAndClick(settings, settings.autoplayEnabled);
}

bool soundAction(SettingsRecord& settings) {
    return flipAndClick(settings, settings.soundEnabled);
}
