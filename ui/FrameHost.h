#pragma once

#include <cstdint>
#include <memory>

#include "foundation/Point.h"
#include "ui/Overlay.h"

// What the boxes and the board ask of the frame loop above them: the current picture drawn
// again, the overlays it is to play once the action that asks for them is done, and the stylus
// and the keys that came, as an overlay that listens reads them. The program hands its own down
// at start; tests hand down theirs.
class FrameHost {
public:
    virtual ~FrameHost() = default;

    // The current application state drawn into the back buffer, as a frame would draw it.
    virtual void renderFrame() = 0;

    // Played after what was asked for before it.
    virtual void queue(std::unique_ptr<Overlay> overlay) = 0;

    // The tick at which what is queued would be over, as the clock of the action that queues.
    virtual uint32_t tickAfterQueued() = 0;

    // The serial of the last event that came (keys and the stylus's events are numbered as they
    // come), and the first key that came after the given serial; the take removes it.
    virtual uint32_t lastInputSerial() = 0;
    virtual bool takeKeyAfter(uint32_t serial, int32_t& code) = 0;

    // The first press or release of the stylus that came after the given serial, left waiting:
    // its serial, whether it is a press, and where it was made.
    virtual bool stylusAfter(uint32_t serial, uint32_t& at, bool& press, Point& where) = 0;

    // Drops what came after the given serial: a box that closes lets nothing that came while it
    // was up act after it.
    virtual void dropInputAfter(uint32_t serial) = 0;
};

// Null takes the host away again.
void setFrameHost(FrameHost* host);

// Reports with a fatal box when no host was handed down.
FrameHost& frameHost();

// The host handed down, or null.
FrameHost* frameHostIfSet();
