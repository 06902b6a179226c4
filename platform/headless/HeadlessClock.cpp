/*
 * Supplies a clock that moves only when told to, so timed code runs without real waiting. Sleep
 * records each request and adds it to the count at once.
 */
#include <vector>

#include "platform/Clock.h"
#include "platform/headless/Headless.h"

namespace {

// An arbitrary start, as on the device.
uint32_t gTicks = 0x00A00000u;
std::vector<uint32_t> gSleeps;

}  // namespace

uint32_t GetTickCount() {
    return gTicks;
}

void Sleep(uint32_t milliseconds) {
    gSleeps.push_back(milliseconds);
    gTicks += milliseconds;
}

namespace headless {

void setTickCount(uint32_t ticks) {
    gTicks = ticks;
}

const std::vector<uint32_t>& sleeps() {
    return gSleeps;
}

}  // namespace headless

namespace headless::detail {

void advanceClockTo(uint32_t ticks) {
    // The signed difference survives the 32-bit wrap: from 0xFFFFFFF0 to 0x10 is +32 and advances,
    // while an earlier time changes nothing.
    if (static_cast<int32_t>(ticks - gTicks) > 0) {
        gTicks = ticks;
    }
}

void resetClock() {
    gTicks = 0x00A00000u;
    gSleeps.clear();
}

}  // namespace headless::detail
