#include <emscripten.h>

#include "platform/Clock.h"

namespace {

EM_JS(double, millisecondsNow, (), { return performance.timeOrigin + performance.now(); });

}  // namespace

// Milliseconds of the calendar, so the first game of a fresh configuration depends on when the
// page starts, as on a handheld counting since it was switched on; steady while the page lives.
// Truncated to 32 bits, the count wraps like the handheld's.
uint32_t GetTickCount() {
    return static_cast<uint32_t>(static_cast<uint64_t>(millisecondsNow()));
}

// The game never waits inside a call on the page: its turns give the page back instead. What
// sleeps are left (the window procedure's millisecond) are spent on the clock.
void Sleep(uint32_t milliseconds) {
    double until = millisecondsNow() + milliseconds;
    while (millisecondsNow() < until) {
    }
}
