/*
 * Owns the click and card buffers, which are made together on first use and freed together.
 */
#include "sound/SoundBuffer.h"

#include <initializer_list>

#include "platform/Sound.h"

namespace {

SoundBuffer* gClick = nullptr;
SoundBuffer* gCard = nullptr;

}  // namespace

void createSoundBuffers() {
    // Both pointers are set and cleared as a pair, so testing one is enough.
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

void destroySoundBuffers() {
    // A buffer may be playing: its bytes must outlive the sound.
    stopSound();
    for (SoundBuffer* buffer : {gClick, gCard}) {
        if (buffer != nullptr) {
            delete[] buffer->data;
        }
        delete buffer;
    }
    // With the pointers null again, a second call frees nothing twice and a later request makes
    // new, empty buffers.
    gClick = nullptr;
    gCard = nullptr;
}
