#include "sound/SoundBuffer.h"

namespace {

SoundBuffer* gClick = nullptr;
SoundBuffer* gCard = nullptr;

}  // namespace

void createSoundBuffers() {
    if (gClick == nullptr) {
        gClick = new SoundBuffer{};
        gCard = new SoundBuffer{};
    }
}

SoundBuffer& clickSoundBuffer() {
    createSoundBuffers();
    return *gClick;
}

SoundBuffer& cardSoundBuffer() {
    createSoundBuffers();
    return *gCard;
}
