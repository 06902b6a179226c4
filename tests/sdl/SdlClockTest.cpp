#include <gtest/gtest.h>
#include <time.h>

#include <cstdint>

#include "platform/Clock.h"

namespace {

// The machine's own count of milliseconds, truncated to 32 bits.
uint32_t machineMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t milliseconds = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(milliseconds);
}

// Both readings lie between the machine's count just before and just after them: the count runs
// from when the machine started, not from when the program did.
TEST(SdlClock, TheTickCountIsTheMachinesMillisecondsWrappingAt32Bits) {
    for (uint32_t pause : {0u, 30u}) {
        Sleep(pause);
        uint32_t before = machineMilliseconds();
        uint32_t ticks = GetTickCount();
        uint32_t after = machineMilliseconds();
        EXPECT_GE(static_cast<int32_t>(ticks - before), 0) << ticks << " read after " << before;
        EXPECT_GE(static_cast<int32_t>(after - ticks), 0) << ticks << " read before " << after;
    }
}

}  // namespace
