/*
 * Simulates sound against the clock without playing any. Each request is recorded with its
 * outcome, and one that starts a sound sets the tick at which it ends. Both kinds of request share
 * that one end tick: bytes give way to a sound still playing, while a file takes over from it.
 */
#include <vector>

#include "platform/Clock.h"
#include "platform/DevicePath.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "platform/headless/Headless.h"

namespace {

std::vector<headless::RecordedSound> gSounds;
uint32_t gLength = 100;
uint32_t gPlayingUntil = 0;
bool gPlaying = false;

// The end tick itself is already silent: a sound of length 100 started at 50 still plays at 149
// and is over at 150.
bool isPlayingAt(uint32_t tick) {
    return gPlaying && static_cast<int32_t>(tick - gPlayingUntil) < 0;
}

bool isPlaying() {
    return isPlayingAt(GetTickCount());
}

void startPlayingAt(uint32_t tick) {
    gPlaying = true;
    gPlayingUntil = tick + gLength;
}

bool fileExists(const char16_t* devicePath) {
    DeviceFile* file = openFileForReading(devicePath);
    closeFile(file);
    return file != nullptr;
}

}  // namespace

// A sound asked for ahead is recorded as it is asked for, at the tick it starts, and judged
// against what plays then.
void playWaveBytesAt(const uint8_t* bytes, uint32_t size, uint32_t at) {
    // Judged before startPlayingAt moves the end tick, or the sound would be dropped because of
    // itself.
    bool dropped = isPlayingAt(at);
    gSounds.push_back({"bytes", "", size, at, dropped ? "dropped" : "played"});
    if (!dropped && bytes != nullptr) {
        startPlayingAt(at);
    }
}

void playWaveFileAt(const char16_t* devicePath, bool synchronous, bool allowDefault, uint32_t at) {
    bool exists = fileExists(devicePath);
    // A missing file without the default is recorded as silent and leaves an earlier sound
    // playing.
    const char* what = exists ? "played" : allowDefault ? "default" : "silent";
    gSounds.push_back({synchronous ? "file sync" : "file", narrowText(devicePath), 0, at, what});
    if (exists || allowDefault) {
        startPlayingAt(at);
    }
}

void startNextSound() {}

void playWaveBytes(const uint8_t* bytes, uint32_t size) {
    playWaveBytesAt(bytes, size, GetTickCount());
}

void playWaveFile(const char16_t* devicePath, bool synchronous, bool allowDefault) {
    playWaveFileAt(devicePath, synchronous, allowDefault, GetTickCount());
}

bool wavePlaying() {
    return isPlaying();
}

void stopSound() {
    gPlaying = false;
}

// The record keeps no bytes: nothing waits to be dropped.
void forgetSoundsAhead() {}

namespace headless {

const std::vector<RecordedSound>& sounds() {
    return gSounds;
}

void setSoundLength(uint32_t milliseconds) {
    gLength = milliseconds;
}

}  // namespace headless

namespace headless::detail {

void resetSound() {
    gSounds.clear();
    // Restored too, so a length set by one test does not carry into the next.
    gLength = 100;
    gPlayingUntil = 0;
    gPlaying = false;
}

}  // namespace headless::detail
