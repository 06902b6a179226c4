#pragma once

#include "foundation/Point.h"

// What the blocking boxes and the board need of the frame loop above them while they wait:
// the current picture drawn again, the window's messages dispatched, and the stylus and the keys
// as the window procedure left them. The program hands its own down at start; tests hand down theirs.
class FrameHost {
public:
    virtual ~FrameHost() = default;

    // The current application state drawn into the back buffer, as a frame would draw it.
    virtual void renderFrame() = 0;

    // Dispatches every waiting window message.
    virtual void pumpMessages() = 0;

    // Whether a stylus press arrived since the last take; the take clears it.
    virtual bool takeStylusPress() = 0;

    // The serial of the last event that came (keys and the stylus's events are numbered as they
    // come), and the first key that came after the given serial; the take removes it.
    virtual uint32_t lastInputSerial() = 0;
    virtual bool takeKeyAfter(uint32_t serial, int32_t& code) = 0;

    // Drops what came after the given serial: a box that closes lets nothing that came while it
    // was up act after it.
    virtual void dropInputAfter(uint32_t serial) = 0;

    // Where the stylus last went down or came up, and whether it is down now.
    virtual Point stylusPosition() = 0;
    virtual bool penDown() = 0;

    // Whether the window was closed while a move or a box was under way; the close waits for
    // them to finish, and a box that waits for the player stops waiting.
    virtual bool closeHeld() = 0;
};

// Null takes the host away again.
void setFrameHost(FrameHost* host);

// Reports with a fatal box when no host was handed down.
FrameHost& frameHost();
