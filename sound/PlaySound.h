#pragma once

#include "sound/SoundId.h"

// Plays one of the game's sounds when sounds are enabled; SoundId::none plays nothing.
void playSound(SoundId sound, bool enabled);
