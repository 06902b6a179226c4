#include "platform/sdl/SdlSignals.h"

#include <csignal>

namespace {

// A handler may only set a flag; the message pump turns it into the close message.
volatile std::sig_atomic_t gEndAsked = 0;

void onEndSignal(int) {
    gEndAsked = 1;
}

}  // namespace

void catchHangUpAndQuit() {
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
    sigaction(SIGQUIT, &action, nullptr);
}

bool takeEndSignal() {
    if (gEndAsked == 0) {
        return false;
    }
    gEndAsked = 0;
    return true;
}
