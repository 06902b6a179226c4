/*
 * Ends the process after showing the task bar, closing input and then the display, and freeing the
 * back buffer.
 */
#include "platform/ExitProgram.h"

#include "platform/BackBuffer.h"
#include "platform/Display.h"
#include "platform/Process.h"
#include "platform/TaskBar.h"

void exitProgram(int exitCode) {
    setTaskBarVisible(true);
    closeInput();
    closeDisplay();
    freeBackBuffer();
    endProcess(exitCode);
}
