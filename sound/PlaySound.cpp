#include "sound/PlaySound.h"

// The sound effects arrive with the sound files; until then every request is silent.
void playSound(int32_t, bool) {}
