#pragma once

#include <cstdint>

#include "platform/WindowMessages.h"

// The one queue of window messages every backend feeds. The game takes from it with
// takeWindowMessage and waits on it with waitForMessageUntil (platform/Window.h); a backend
// posts what its system delivers, translated, and says how its system is waited on.

class WindowMessageSource {
public:
    virtual ~WindowMessageSource() = default;
    // Asked each time the game looks for a message: posts what the system has for it, in the
    // order it came (none, one or several).
    virtual void collect() = 0;
    // Gives the processor away until the system has something or the tick count reaches the
    // deadline; it may return early. Asked only with nothing queued and the deadline ahead.
    virtual void sleepUntil(uint32_t deadline) = 0;
};

// The backend linked in sets its source as the program starts. With none (a program with no
// window), only what was posted comes out and a wait returns at once. Returns the source it
// replaces.
WindowMessageSource* setWindowMessageSource(WindowMessageSource* source);

void postWindowMessage(uint32_t message, uint32_t first, uint32_t second);

// Whether a message is queued, without asking the system for more.
bool windowMessageQueued();

// Lets go of every queued message, as a new process starts.
void dropQueuedWindowMessages();
