/*
 * Holds the flag that says whether the game is suspended and changes display, window and flag
 * together. Suspending sets the flag before stopping the display; resuming restores the window
 * before the display.
 */
#include "platform/Suspension.h"

#include "platform/Display.h"
#include "platform/Window.h"
#include "platform/WindowMessages.h"
#include "platform/WindowProc.h"

namespace {

bool gSuspended = false;

}  // namespace

bool isSuspended() {
    return gSuspended;
}

void suspendGame() {
    // The game is told it is inactive before its window goes away.
    sendMessage(msg::activate, msg::inactive, 0);
    minimizeGameWindow();
}

void suspend() {
    gSuspended = true;
    setTaskBarVisible(true);
    suspendDisplay();
}

void resume() {
    gSuspended = false;
    setTaskBarVisible(false);
    restoreGameWindow();
    resumeDisplay();
}

void setTaskBarVisible(bool) {}
