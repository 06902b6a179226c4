/*
 * Turns a sound id into playback. With a queue set, playSound only passes the id on; without one
 * it sleeps the pause, readies the sound through playSoundAt and starts it itself. The click and
 * the card play from buffers that keep their file's bytes after the first successful load, while
 * the other sounds pass a file path on every request.
 */
#include "sound/PlaySound.h"

#include <new>
#include <string>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "sound/SoundBuffer.h"

namespace {

const std::u16string kSoundFolder = u"\\Windows";

std::u16string soundPath(const char16_t* name) {
    return kSoundFolder + u"\\" + name;
}

void releaseData(SoundBuffer& buffer) {
    delete[] buffer.data;
    buffer.data = nullptr;
    buffer.size = 0;
}

// Leaves the buffer loaded only when the whole file was read.
void loadBuffer(SoundBuffer& buffer, const std::u16string& path) {
    if (buffer.data != nullptr) {
        stopSound();
        releaseData(buffer);
    }
    DeviceFile* file = openFileForReading(path.c_str());
    if (file == nullptr) {
        return;
    }
    uint32_t size = getFileSize(file);
    // An empty file still gets one byte, so null here means only that the size was unknown or the
    // allocation failed.
    buffer.data = size == kNoFileSize ? nullptr : new (std::nothrow) uint8_t[size == 0 ? 1 : size];
    if (buffer.data == nullptr) {
        closeFile(file);
        return;
    }
    buffer.size = size;
    uint32_t got = 0;
    // A short read counts as a failure: 900 bytes got of 1000 releases the buffer, and loaded
    // stays 0.
    bool read = readFile(file, buffer.data, size, &got) && got == size;
    closeFile(file);
    if (!read) {
        releaseData(buffer);
        return;
    }
    buffer.loaded = 1;
}

void playFromBuffer(SoundBuffer& buffer, const char16_t* name, uint32_t at) {
    if (buffer.loaded == 0) {
        loadBuffer(buffer, soundPath(name));
    }
    if (buffer.loaded != 0) {
        playWaveBytesAt(buffer.data, buffer.size, at);
    } else {
        releaseData(buffer);  // the next request tries the file again
    }
}

// Not owned: nothing here deletes it, so whoever set it must set null before it goes.
SoundQueue* gQueue = nullptr;

}  // namespace

void setSoundQueue(SoundQueue* queue) {
    gQueue = queue;
}

void playSound(SoundId sound, bool enabled) {
    if (!enabled || sound == SoundId::none) {
        return;
    }
    if (gQueue != nullptr) {
        gQueue->queueSound(sound);
        return;
    }
    Sleep(kSoundPauseMilliseconds);
    // The current tick makes the sound due at once, as the pause has already been slept.
    bool fanfare = playSoundAt(sound, GetTickCount());
    startNextSound();
    // Only a fanfare holds the caller here; after a click, card or error sound the call returns
    // while it may still be playing.
    while (fanfare && wavePlaying()) {
        Sleep(kSilenceLookMilliseconds);
    }
}

bool playSoundAt(SoundId sound, uint32_t at) {
    switch (sound) {
        case SoundId::click:
            playFromBuffer(clickSoundBuffer(), u"TarnwickSoftware_ButtonClick.wav", at);
            return false;
        case SoundId::card:
            playFromBuffer(cardSoundBuffer(), u"TarnwickSoftware_Cardflick.wav", at);
            return false;
        case SoundId::error:
            playWaveFileAt(soundPath(u"Default.wav").c_str(), false, true, at);
            return false;
        case SoundId::gameWon:
            playWaveFileAt(soundPath(u"TarnwickSoftware_GameWon.wav").c_str(), true, false, at);
            return true;
        case SoundId::gameOver:
            playWaveFileAt(soundPath(u"TarnwickSoftware_GameOver.wav").c_str(), true, false, at);
            return true;
        case SoundId::none:
            break;
    }
    return false;
}
