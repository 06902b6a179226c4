#pragma once

#include <cstdint>

// Opens the one audio device the game plays through. Without one every sound is silent and
// nothing else changes. False when there is none.
bool openSdlSound();
void closeSdlSound();

// Called before the game waits until the deadline, a tick count. A device that has played out is paused, and
// let go once it has been silent for a while and the wait is long: it is opened again for the
// next sound, and an idle game holds no audio thread. Returns how long the wait may last for
// that to be done in time, -1 for as long as it likes.
int32_t settleSound(uint32_t deadline);

// The sound the device has yet to take, in bytes; 0 when nothing plays.
uint32_t soundBytesWaiting();
