/*
 * Leaves through std::exit(), so objects still on the stack are not destroyed.
 */
#include "platform/Process.h"

#include <cstdlib>

void endProcess(int exitCode) {
    std::exit(exitCode);
}
