#pragma once

#include <cstdint>

#include "app/MainLoop.h"
#include "foundation/Point.h"
#include "platform/Clock.h"
#include "platform/headless/Headless.h"

// A tap on the running program: a press and a release within one frame's wait; the next frame
// takes the press, the one after it the release.
inline void tapThroughFrames(Point at) {
    uint32_t now = GetTickCount();
    headless::scheduleStylusDown(now + 1, at.x, at.y);
    headless::scheduleStylusUp(now + 2, at.x, at.y);
    for (int k = 0; k < 3; ++k) {
        runFrame();
    }
}
