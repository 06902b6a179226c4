#pragma once

#include <cstdint>

// What each backend supplies of the handheld's sound playing.

// Plays WAV bytes held in memory without interrupting a sound that is playing: while one
// plays, the request is dropped. The bytes must stay valid while they play.
void playWaveBytes(const uint8_t* bytes, uint32_t size);

// Plays a WAV file on a device path. It returns at once; one played synchronously is to be waited
// out by its caller, until no sound plays, before the caller goes on. With the default allowed,
// the platform's own short sound plays when the file cannot be played.
void playWaveFile(const char16_t* devicePath, bool synchronous, bool allowDefault);

// Whether a sound is still playing.
bool wavePlaying();

// The same sounds asked for ahead, to start at the given tick, after the pause the game takes
// before each: the device is told as the game asks, in the order it asks, and `startNextSound`
// starts the one that has waited longest when its turn comes. The headless backend keeps its
// record of each from here, at its tick, so what it records stays in the order the game asked.
void playWaveBytesAt(const uint8_t* bytes, uint32_t size, uint32_t at);
void playWaveFileAt(const char16_t* devicePath, bool synchronous, bool allowDefault, uint32_t at);
void startNextSound();

// Stops whatever is playing, and drops the sounds asked for ahead that have not started, so
// none plays from bytes its owner let go.
void stopSound();

// For the backends that keep the sounds asked for ahead: drops those not started.
void forgetSoundsAhead();
