#include "platform/ExitProgram.h"

#include "platform/BackBuffer.h"
#include "platform/Display.h"
#include "platform/Process.h"
#include "platform/TaskBar.h"

void exitProgram() {
    setTaskBarVisible(true);
    closeInput();
    closeDisplay();
    freeBackBuffer();
    endProcess(0);
}
