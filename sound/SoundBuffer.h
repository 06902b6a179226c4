#pragma once

#include <cstdint>

// A WAV file held in memory, for the click and the card sound.
struct SoundBuffer {
    uint32_t size = 0;
    uint8_t* data = nullptr;
    uint8_t loop = 0;
    uint8_t loaded = 0;
};

// The two buffers, empty until the first request of each sound.
void createSoundBuffers();
void destroySoundBuffers();
SoundBuffer& clickSoundBuffer();
SoundBuffer& cardSoundBuffer();
