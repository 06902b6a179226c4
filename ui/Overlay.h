#pragma once

#include <cstdint>

// Something the frame loop plays on its own clock once the action that asked for it is done: a
// card's flight, a box, a question, a sound after its pause, a picture presented. The action
// runs at once and leaves these behind in order; the loop steps the one in front each turn,
// handing it the input that came while it is up when it listens, and goes on with the frame
// once none is left. Nothing in an overlay waits: each step says when the next is due.
class Overlay {
public:
    virtual ~Overlay() = default;

    // It comes to the front at this tick.
    virtual void open(uint32_t) {}

    // Whether the loop takes the window's messages before its step at this tick: only a box
    // that waits for the player does; a flight or a sound's pause takes none.
    virtual bool listens(uint32_t) const { return false; }

    // One step at this tick: false once it is over; otherwise the tick of the next step.
    virtual bool step(uint32_t now, uint32_t& due) = 0;

    // How long it lasts when no one cuts it short, as far as it is known beforehand (a box
    // waits on the player: 0).
    virtual uint32_t expectedMilliseconds() const { return 0; }
};

// What an action does once what it asked for before is played: it runs at its turn.
class Continuation : public Overlay {
public:
    explicit Continuation(void (*then)()) : then_(then) {}
    bool step(uint32_t, uint32_t&) override {
        then_();
        return false;
    }

private:
    void (*then_)();
};
