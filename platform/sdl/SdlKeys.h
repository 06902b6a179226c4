#pragma once

#include <SDL.h>

#include <cstdint>

// The desktop keys as the handheld's virtual-key codes: the arrows, Escape for application
// button A, F3, F4 and Pause for the key that suspends at once; the letters, the digits (also
// the keypad's) and F1 to F12 as the handheld's keyboard gives them. 0 for a key without a code.
int32_t virtualKeyFor(SDL_Keycode key);
