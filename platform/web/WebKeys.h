#pragma once

#include <cstdint>

// A browser's key code (KeyboardEvent.keyCode) as the handheld's virtual-key code: the arrows,
// Escape for application button A, F3, F4 and Pause for the key that suspends at once. The
// browser already numbers most keys as the desktop's virtual keys do. 0 for a key without a
// code.
int32_t virtualKeyFor(int32_t browserKey);
