#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "ui/Overlay.h"

// The overlays the frame loop has yet to play, in the order they were asked for. One that an
// overlay asks for while it steps (a question's answer going on) comes straight after it,
// before those that were waiting already.
class Timeline {
public:
    void add(std::unique_ptr<Overlay> overlay);

    bool empty() const { return items_.empty(); }

    // Whether the one in front takes the window's messages before its step at this tick.
    bool listens(uint32_t now) const;

    // Steps what is due at this tick, one overlay after another: true once none is left;
    // otherwise the tick the front one next steps at.
    bool play(uint32_t now, uint32_t& due);

    // The tick at which what waits would be over, when nothing cuts it short: the time the
    // actions that asked for it would have reached had each waited in its place.
    uint32_t tickAfter(uint32_t now) const;

    void clear();

private:
    std::deque<std::unique_ptr<Overlay>> items_;
    bool frontOpen_ = false;
    uint32_t frontDue_ = 0;
    // While the front one steps, where the overlays it asks for go.
    bool stepping_ = false;
    std::size_t insertAt_ = 0;
};
