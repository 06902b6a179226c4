#include <emscripten.h>

#include <vector>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Sound.h"

namespace {

// How the page plays a sound: beside none, over whatever plays, or the platform's own tone.
enum class PlayMode : int { unlessPlaying = 0, takeOver = 1, defaultTone = 2 };

EM_JS(int, playWave, (const uint8_t* bytes, uint32_t size, int mode), {
    return Module.web.playWave(HEAPU8.subarray(bytes, bytes + size), mode);
});

EM_JS(int, soundPlaying, (), { return Module.web.soundPlaying() ? 1 : 0; });

EM_JS(void, stopPlaying, (), { Module.web.stopSound(); });

bool play(const std::vector<uint8_t>& bytes, PlayMode mode) {
    return playWave(bytes.data(), static_cast<uint32_t>(bytes.size()), static_cast<int>(mode)) != 0;
}

}  // namespace

// The page copies the bytes as it starts the sound.
void playWaveBytes(const uint8_t* bytes, uint32_t size) {
    if (bytes != nullptr) {
        playWave(bytes, size, static_cast<int>(PlayMode::unlessPlaying));
    }
}

// A sound played from its file takes over from whatever was playing; one played synchronously
// is waited out by the caller.
void playWaveFile(const char16_t* devicePath, bool, bool allowDefault) {
    std::vector<uint8_t> file = readWholeFile(devicePath);
    bool played = !file.empty() && play(file, PlayMode::takeOver);
    if (!played && allowDefault) {
        play({}, PlayMode::defaultTone);
    }
}

bool wavePlaying() {
    return soundPlaying() != 0;
}

void stopSound() {
    forgetSoundsAhead();
    stopPlaying();
}
