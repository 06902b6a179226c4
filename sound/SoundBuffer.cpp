/*
 * Keeps the pointer through which playback reaches the click and card buffers, and frees their
 * bytes when their owner goes.
 */
#include "sound/SoundBuffer.h"

#include "foundation/ErrorBox.h"
#include "foundation/HandedDown.h"
#include "platform/Sound.h"

namespace {

HandedDown<SoundBuffers> gBuffers;

SoundBuffers& soundBuffers() {
    if (gBuffers.get() == nullptr) {
        FatalErrorBox("in SoundBuffers: \nThe game has not been started.");
    }
    return *gBuffers.get();
}

}  // namespace

SoundBuffers::~SoundBuffers() {
    // A buffer may be playing: its bytes must outlive the sound.
    stopSound();
    // A sound never requested still has null data, which delete[] accepts, so neither buffer needs
    // a check.
    delete[] click.data;
    delete[] card.data;
    gBuffers.takeBack(this);
}

void handDownSoundBuffers(SoundBuffers* buffers) {
    gBuffers.handDown(buffers);
}

SoundBuffer& clickSoundBuffer() {
    return soundBuffers().click;
}

SoundBuffer& cardSoundBuffer() {
    return soundBuffers().card;
}
