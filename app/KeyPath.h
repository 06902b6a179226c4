#pragma once

// The path a key takes, as the stylus's: each key that came since the last frame, in order, is
// offered to the menu bar (the active panel, or the open menu, or F10 to open one), and a key
// it does not take becomes the game's command. On the splash the game alone sees the keys.
void offerKeys();
