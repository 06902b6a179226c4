#pragma once

#include <cstdint>

// A WAV file held in memory, for the click and the card sound.
struct SoundBuffer {
    uint32_t size = 0;
    uint8_t* data = nullptr;
    uint8_t loop = 0;
    uint8_t loaded = 0;
};

// The two buffers, empty until the first request of each sound. Start-up makes them and hands
// them down; as they end they stop whatever plays, since a buffer may be playing, and take
// themselves back.
class SoundBuffers {
public:
    SoundBuffers() = default;
    ~SoundBuffers();

    SoundBuffers(const SoundBuffers&) = delete;
    SoundBuffers& operator=(const SoundBuffers&) = delete;

    SoundBuffer click;
    SoundBuffer card;
};

void handDownSoundBuffers(SoundBuffers* buffers);

// The buffers handed down; asking before start-up made them is the fatal report.
SoundBuffer& clickSoundBuffer();
SoundBuffer& cardSoundBuffer();
