#pragma once

#include <cstdint>
#include <vector>

#include "ui/FrameHost.h"

// A frame host for tests of the widgets without the frame loop: it takes the headless
// backend's scripted messages and keeps the stylus as the window procedure would, and counts
// the redraws asked of it.
class ScriptedFrameHost : public FrameHost {
public:
    ScriptedFrameHost();
    ~ScriptedFrameHost() override;

    void renderFrame() override { ++redraws; }
    void pumpMessages() override;
    bool takeStylusPress() override;
    uint32_t lastInputSerial() override { return static_cast<uint32_t>(keysDown.size()); }
    bool takeKeyAfter(uint32_t serial, int32_t& code) override;
    void dropInputAfter(uint32_t serial) override;
    Point stylusPosition() override { return Point(x, y); }
    bool penDown() override { return down; }
    bool closeHeld() override { return closing; }

    int redraws = 0;
    bool pressPending = false;
    bool down = false;
    int32_t x = 0;
    int32_t y = 0;
    bool closing = false;  // set by a scripted close message
    std::vector<int32_t> keysDown;  // every key that went down; a taken one becomes 0
};
