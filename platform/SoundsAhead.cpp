// The sounds asked for ahead, for a backend that plays a sound only when it starts: each waits
// here until its tick has come and the game starts it.
#include <cstdint>
#include <deque>
#include <string>

#include "platform/Sound.h"

namespace {

struct SoundAhead {
    uint32_t at = 0;
    const uint8_t* bytes = nullptr;  // held by the game for as long as it plays
    uint32_t size = 0;
    std::u16string path;  // a file's, when there are no bytes
    bool synchronous = false;
    bool allowDefault = false;
};

std::deque<SoundAhead> gAhead;

}  // namespace

void playWaveBytesAt(const uint8_t* bytes, uint32_t size, uint32_t at) {
    gAhead.push_back(SoundAhead{at, bytes, size, u"", false, false});
}

void playWaveFileAt(const char16_t* devicePath, bool synchronous, bool allowDefault, uint32_t at) {
    gAhead.push_back(SoundAhead{at, nullptr, 0, devicePath != nullptr ? devicePath : u"", synchronous, allowDefault});
}

// Its tick is when the game meant it to start; the game starts it in its place among what it
// plays, which is then.
void startNextSound() {
    if (gAhead.empty()) {
        return;
    }
    SoundAhead sound = gAhead.front();
    gAhead.pop_front();
    if (sound.path.empty()) {
        playWaveBytes(sound.bytes, sound.size);
    } else {
        playWaveFile(sound.path.c_str(), sound.synchronous, sound.allowDefault);
    }
}

void forgetSoundsAhead() {
    gAhead.clear();
}
