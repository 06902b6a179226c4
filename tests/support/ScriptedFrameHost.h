#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/FrameHost.h"
#include "ui/Timeline.h"

// A frame host for tests of the widgets without the frame loop: it takes the headless
// backend's scripted messages as the window procedure would, numbering the keys and the
// stylus's presses and releases in the order they came, plays what is queued on the virtual
// clock, and counts the redraws asked of it.
class ScriptedFrameHost : public FrameHost {
public:
    ScriptedFrameHost();
    ~ScriptedFrameHost() override;

    void renderFrame() override { ++redraws; }
    void queue(std::unique_ptr<Overlay> overlay) override;
    uint32_t tickAfterQueued() override;
    uint32_t lastInputSerial() override { return static_cast<uint32_t>(events.size()); }
    bool takeKeyAfter(uint32_t serial, int32_t& code) override;
    bool stylusAfter(uint32_t serial, uint32_t& at, bool& press, Point& where) override;
    void dropInputAfter(uint32_t serial) override;

    // The window's messages that are due, taken as they come.
    void pumpMessages();

    // Plays what is queued until none is left, the clock going on to each step or message.
    void playQueued();

    struct Event {
        enum class Kind { key, press, release, dropped } kind = Kind::key;
        int32_t code = 0;
        Point at{0, 0};
    };

    int redraws = 0;
    bool playsAtOnce = false;  // what is queued is played before the call returns
    std::vector<Event> events;  // numbered from 1 in the order they came
    Timeline timeline;
};
