/*
 * Gives back the task bar, input, display and back buffer before ending the process with code 0.
 */
#include "app/ExitProgram.h"

#include "platform/BackBuffer.h"
#include "platform/Display.h"
#include "platform/Process.h"
#include "platform/Suspension.h"

void exitProgram() {
    setTaskBarVisible(true);
    closeInput();
    closeDisplay();
    freeBackBuffer();
    endProcess(0);
}
