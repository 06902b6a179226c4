#include <emscripten.h>

#include "platform/Clock.h"

namespace {

EM_JS(double, millisecondsNow, (), { return performance.timeOrigin + performance.now(); });

#if KORVALIS_WEB_ASYNCIFY
EM_ASYNC_JS(void, sleepFor, (uint32_t milliseconds), { await Module.web.sleep(milliseconds); });
#endif

}  // namespace

// Milliseconds of the calendar, so the first game of a fresh configuration depends on when the
// page starts, as on a handheld counting since it was switched on; steady while the page lives.
// Truncated to 32 bits, the count wraps like the handheld's.
uint32_t GetTickCount() {
    return static_cast<uint32_t>(static_cast<uint64_t>(millisecondsNow()));
}

// The game's waits give the page back to the browser, which draws, plays and collects input
// meanwhile; the game goes on where it stopped. A game that cannot wait only has the short
// sleeps left, which it spends on the clock.
void Sleep(uint32_t milliseconds) {
#if KORVALIS_WEB_ASYNCIFY
    sleepFor(milliseconds);
#else
    double until = millisecondsNow() + milliseconds;
    while (millisecondsNow() < until) {
    }
#endif
}
