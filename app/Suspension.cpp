/*
 * Switches the game between running and suspended, changing the flag, the task bar and the display
 * together.
 */
#include "app/Suspension.h"

#include "app/GameContext.h"
#include "app/WindowProc.h"
#include "platform/Display.h"
#include "platform/TaskBar.h"
#include "platform/Window.h"
#include "platform/WindowMessages.h"

bool isSuspended() {
    return gameContext().suspended;
}

void suspendGame() {
    // Handled before the call returns: windowProc calls suspend, unless the game is already
    // suspended.
    sendMessage(msg::activate, msg::inactive, 0);
    minimizeGameWindow();
}

void suspend() {
    gameContext().suspended = true;
    setTaskBarVisible(true);
    suspendDisplay();
}

void resume() {
    gameContext().suspended = false;
    setTaskBarVisible(false);
    restoreGameWindow();
    resumeDisplay();
}
