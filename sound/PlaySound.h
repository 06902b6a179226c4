#pragma once

#include <cstdint>

#include "sound/SoundId.h"

// Each sound comes after a pause of its own.
constexpr uint32_t kSoundPauseMilliseconds = 40;

// Who takes the pause before each sound: the frame loop plays the sound behind what it has yet
// to show, after its pause, so nothing waits inside the call that asked for it.
class SoundQueue {
public:
    virtual ~SoundQueue() = default;
    virtual void queueSound(SoundId sound) = 0;
};

// Null takes the queue away again; without one the pause is slept where the sound is asked for.
void setSoundQueue(SoundQueue* queue);

// The sound after its pause, when enabled.
void playSound(SoundId sound, bool enabled);

// The sound asked for ahead, as the game asks for it, to start at the tick given, once its pause
// is over: the caller starts it then with `startNextSound()` (platform/Sound.h). True for the
// fanfares, which hold up what follows until they end: the caller then waits until
// `wavePlaying()` is false.
bool playSoundAt(SoundId sound, uint32_t at);

// How often a caller that waits out a fanfare looks whether it has ended.
constexpr uint32_t kSilenceLookMilliseconds = 1;
