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

bool isPlaying() {
    return gPlaying && static_cast<int32_t>(GetTickCount() - gPlayingUntil) < 0;
}

void startPlaying() {
    gPlaying = true;
    gPlayingUntil = GetTickCount() + gLength;
}

bool fileExists(const char16_t* devicePath) {
    DeviceFile* file = openFileForReading(devicePath);
    closeFile(file);
    return file != nullptr;
}

}  // namespace

void playWaveBytes(const uint8_t* bytes, uint32_t size) {
    bool dropped = isPlaying();
    gSounds.push_back({"bytes", "", size, GetTickCount(), dropped ? "dropped" : "played"});
    if (!dropped && bytes != nullptr) {
        startPlaying();
    }
}

void playWaveFile(const char16_t* devicePath, bool synchronous, bool allowDefault) {
    bool exists = fileExists(devicePath);
    const char* what = exists ? "played" : allowDefault ? "default" : "silent";
    gSounds.push_back({synchronous ? "file sync" : "file", narrowText(devicePath), 0, GetTickCount(), what});
    if (exists || allowDefault) {
        startPlaying();
    }
}

bool wavePlaying() {
    return isPlaying();
}

void stopSound() {
    gPlaying = false;
}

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
    gLength = 100;
    gPlayingUntil = 0;
    gPlaying = false;
}

}  // namespace headless::detail
