#pragma once

#include <SDL.h>

#include <cstdint>

// A desktop key as the game's key code (platform/KeyCodes.h): the arrows, Escape for
// application button A, Pause for the key that suspends at once, Enter (also the keypad's),
// Backspace, Tab, Space, Page Up and Page Down, the letters, the digits (also the keypad's) and
// F1 to F12. 0 for a key without a code.
int32_t virtualKeyFor(SDL_Keycode key);
