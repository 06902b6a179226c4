#pragma once

#include <cstdint>

#include "sound/SoundId.h"

class Surface;

// A box over the current picture with a title, a wrapped message and an optional sound, drawn
// at once and played by the frame loop when what was asked before it is done: it stays until
// the player touches the screen, presses Enter or Escape, or the time has passed.
void ShowMessageBox(Surface& surface, const char* text, const char* title, SoundId sound,
                    int32_t timeOutMilliseconds);
