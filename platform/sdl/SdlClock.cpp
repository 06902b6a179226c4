#include <SDL.h>

#include <time.h>

#include "platform/Clock.h"

uint32_t GetTickCount() {
    // Milliseconds since the machine started, as the handheld counted them, so the first game of
    // a fresh configuration depends on when the program starts. Truncated to 32 bits, the count
    // wraps like the handheld's.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t milliseconds = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(milliseconds);
}

void Sleep(uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}
