/*
 * Opens the platform pieces in order, runs the frame loop over one context, and closes them again
 * if the loop returns.
 */
#include "app/EntryRoutine.h"

#include "app/FrameLoop.h"
#include "app/GameContext.h"
#include "app/InputState.h"
#include "foundation/ErrorBox.h"
#include "platform/BackBuffer.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Random.h"
#include "app/Suspension.h"
#include "platform/TaskBar.h"
#include "platform/SystemMessageBox.h"
#include "platform/Window.h"
#include "solver/SearchService.h"

bool openProgram() {
    if (anotherCopyIsRunning()) {
        return false;
    }
    // Comes before the task bar is hidden, so running out of memory here leaves the bar as it was.
    if (!allocateBackBuffer()) {
        MessageBoxW(u"Out of memory!", u"Problem:", kMessageBoxExclamation);
        return false;
    }
    setTaskBarVisible(false);
    if (!createGameWindow()) {
        return false;
    }
    if (!openDisplay() || !openInput()) {
        FatalErrorBox("Could not open display. Please close other applications first.");
    }
    resetInputState(gameContext().input, defaultKeys());
    crt::srand(GetTickCount());
    return true;
}

// The main routine returns only when start-up failed. Another copy found is no failure.
int entryRoutine(std::unique_ptr<SearchService> search) {
    // Built before openProgram, which resets the input state through gameContext().
    GameContext context(std::move(search));
    if (!openProgram()) {
        freeBackBuffer();
        // openProgram gives false for both causes, so the test for another copy is made again to
        // choose the exit code.
        return anotherCopyIsRunning() ? 0 : 1;
    }
    context.loop.run();
    setTaskBarVisible(true);
    closeInput();
    closeDisplay();
    freeBackBuffer();
    return 1;
}
