#include "platform/Sound.h"

// The desktop has no audio device opened yet, so every sound is silent.

void playWaveBytes(const uint8_t*, uint32_t) {}

void playWaveFile(const char16_t*, bool, bool) {}

void stopSound() {}
