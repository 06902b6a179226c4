/*
 * Moves the game between holding the display and having given it back, keeping the state in one
 * flag on the context that isSuspended reads.
 */
#include "app/Suspension.h"

#include "app/GameContext.h"
#include "app/WindowProc.h"
#include "platform/Display.h"
#include "platform/TaskBar.h"
#include "platform/Window.h"
#include "platform/WindowMessages.h"

bool isSuspended(const GameContext& context) {
    return context.suspended;
}

void suspendGame(GameContext& context) {
    // Sends the deactivation message rather than calling suspend directly.
    sendMessage(context, msg::activate, msg::inactive, 0);
    minimizeGameWindow();
}

void suspend(GameContext& context) {
    context.suspended = true;
    setTaskBarVisible(true);
    suspendDisplay();
}

void resume(GameContext& context) {
    context.suspended = false;
    setTaskBarVisible(false);
    // The window is restored before the display resumes.
    restoreGameWindow();
    resumeDisplay();
}
