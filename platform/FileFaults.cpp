#include "platform/FileFaults.h"

#include <cerrno>

namespace {

int gWritesUntilFailure = 0;
int gRefusal = 0;

}  // namespace

void setFailingWrite(int n) {
    gWritesUntilFailure = n > 0 ? n : 0;
}

bool nextWriteFails() {
    if (gWritesUntilFailure == 0) {
        return false;
    }
    if (--gWritesUntilFailure != 0) {
        return false;
    }
    errno = ENOSPC;
    return true;
}

void refuseSaves(int error) {
    gRefusal = error;
}

int saveRefusal() {
    return gRefusal;
}
