/*
 * Holds the faults that tests stage in the saving code. The two counters run down by one per call
 * and switch themselves off after firing, while the refusal stays until it is set again.
 */
#include "platform/FileFaults.h"

#include <signal.h>

#include <cerrno>

namespace {

int gWritesUntilFailure = 0;
int gStepsUntilKill = 0;
int gRefusal = 0;

}  // namespace

void setFailingWrite(int n) {
    gWritesUntilFailure = n > 0 ? n : 0;
}

bool nextWriteFails() {
    if (gWritesUntilFailure == 0) {
        return false;
    }
    // With n = 2 the first call lowers the count to 1 and passes, and the second reaches 0 and
    // fails.
    if (--gWritesUntilFailure != 0) {
        return false;
    }
    errno = ENOSPC;
    return true;
}

void setKilledAtSaveStep(int n) {
    gStepsUntilKill = n > 0 ? n : 0;
}

void passSaveStep() {
    if (gStepsUntilKill != 0 && --gStepsUntilKill == 0) {
        ::raise(SIGKILL);
    }
}

void refuseSaves(int error) {
    gRefusal = error;
}

int saveRefusal() {
    return gRefusal;
}
