#pragma once

#include <cstdint>

// A browser's key code (KeyboardEvent.keyCode) as the game's key code (platform/KeyCodes.h):
// Escape for application button A, Pause for the key that suspends at once; the browser
// already numbers the other keys the game knows as the game does. 0 for a key without a code.
int32_t virtualKeyFor(int32_t browserKey);
