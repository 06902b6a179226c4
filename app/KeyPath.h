#pragma once

#include <cstdint>

// The path a key takes, as the stylus's: the key is offered to the menu bar first (the active
// panel, or the open menu, or F10 to open one); true when the bar took it, and the game does
// not see it. On the splash the game alone sees the keys.
// A dropdown that gave way to another asks for a redraw under the menus.
bool offerKey(int32_t code, uint8_t& redrawUnderMenu);
