/*
 * Waits out a pause without blocking, starts one sound, and for a fanfare keeps asking for another
 * step until no wave is playing.
 */
#include "ui/QueuedSound.h"

#include "platform/Sound.h"
#include "sound/PlaySound.h"

void QueuedSound::open(uint32_t now) {
    playAt_ = now + kSoundPauseMilliseconds;
}

bool QueuedSound::step(uint32_t now, uint32_t& due) {
    // Read as signed, the difference stays right when the tick wraps past zero.
    if (static_cast<int32_t>(now - playAt_) < 0) {
        due = playAt_;
        return true;
    }
    if (!started_) {
        started_ = true;
        startNextSound();
    }
    // A fanfare holds up what follows until it has ended.
    if (fanfare_ && wavePlaying()) {
        due = now + kSilenceLookMilliseconds;
        return true;
    }
    return false;
}

uint32_t QueuedSound::expectedMilliseconds() const {
    return kSoundPauseMilliseconds;
}
