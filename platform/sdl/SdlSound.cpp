#include "platform/sdl/SdlSound.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Sound.h"

namespace {

// The game has sound once a device opened at the start; the device itself is held only while
// sounds play, and a while after.
bool gHasSound = false;
SDL_AudioDeviceID gDevice = 0;
SDL_AudioSpec gDeviceFormat{};
bool gPaused = true;
uint32_t gSilentSince = 0;

// A paused device still runs its thread, and a driver may run one of its own: a device silent
// for this long is let go.
constexpr uint32_t kSilenceBeforeLettingGo = 2000;
// Letting go waits for the device's thread to end, so it is done only in a wait longer than a
// frame, when nothing else is due.
constexpr int32_t kLongWait = 100;

// The device format, in which every sound is queued.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kFramesPerBuffer = 1024;

// WAV bytes decoded and converted to the device format; empty when they are no WAV or hold no
// samples.
std::vector<uint8_t> decode(const uint8_t* bytes, uint32_t size) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    SDL_AudioSpec wave{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (stream == nullptr || SDL_LoadWAV_RW(stream, 1, &wave, &samples, &length) == nullptr) {
        return {};
    }
    // A header without samples is a sound of no length.
    if (samples == nullptr || length == 0) {
        SDL_FreeWAV(samples);
        return {};
    }
    // Whole sounds are converted at once: a stream would drop the end of a resampled sound.
    SDL_AudioCVT convert;
    std::vector<uint8_t> out;
    if (SDL_BuildAudioCVT(&convert, wave.format, wave.channels, wave.freq, gDeviceFormat.format, gDeviceFormat.channels,
                          gDeviceFormat.freq) >= 0) {
        out.resize(static_cast<size_t>(length) * static_cast<size_t>(convert.len_mult > 0 ? convert.len_mult : 1));
        std::memcpy(out.data(), samples, length);
        convert.buf = out.data();
        convert.len = static_cast<int>(length);
        if (convert.needed == 0) {
            out.resize(length);
        } else if (SDL_ConvertAudio(&convert) == 0) {
            out.resize(static_cast<size_t>(convert.len_cvt));
        } else {
            out.clear();
        }
    }
    SDL_FreeWAV(samples);
    return out;
}

// The platform's own sound: a short soft tone the backend makes itself.
const std::vector<uint8_t>& defaultSound() {
    static const std::vector<uint8_t> tone = [] {
        constexpr int kFrames = kRate * 15 / 100;
        constexpr double kTurn = 6.283185307179586;
        std::vector<int16_t> samples(static_cast<size_t>(kFrames) * kChannels);
        for (int k = 0; k < kFrames; ++k) {
            double fade = std::fmin(1.0, std::fmin(k / 400.0, (kFrames - k) / 2000.0));
            double wave = std::sin(kTurn * 660.0 * k / kRate) + 0.3 * std::sin(kTurn * 990.0 * k / kRate);
            auto value = static_cast<int16_t>(wave * fade * 7000.0);
            samples[static_cast<size_t>(k) * 2] = value;
            samples[static_cast<size_t>(k) * 2 + 1] = value;
        }
        std::vector<uint8_t> bytes(samples.size() * 2);
        std::memcpy(bytes.data(), samples.data(), bytes.size());
        return bytes;
    }();
    return tone;
}

bool isPlaying() {
    return soundBytesWaiting() > 0;
}

bool openDevice(std::string& reason);

// Every sound is queued through here, so the device plays whenever something waits in its queue.
// A device let go is opened again for it.
void queueSamples(const std::vector<uint8_t>& samples) {
    std::string reason;
    if (gDevice == 0 && !openDevice(reason)) {
        return;
    }
    SDL_QueueAudio(gDevice, samples.data(), static_cast<Uint32>(samples.size()));
    if (gPaused) {
        SDL_PauseAudioDevice(gDevice, 0);
        gPaused = false;
    }
}

// An empty queue is not yet silence: the device still plays the buffer it holds, for this long
// after the queue was last seen holding samples.
bool gTailPlaying = false;
Uint32 gSilentAt = 0;

Uint32 deviceBufferMilliseconds() {
    return static_cast<Uint32>(1000 * gDeviceFormat.samples / gDeviceFormat.freq) + 1;
}

// The audio back ends write their own errors to standard error when a machine has no sound
// device, several lines at every start: while the device is opened, standard error leads nowhere.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        saved_ = nowhere >= 0 ? dup(STDERR_FILENO) : -1;
        if (saved_ >= 0) {
            dup2(nowhere, STDERR_FILENO);
        }
        if (nowhere >= 0) {
            close(nowhere);
        }
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

// False, with SDL's reason, when there is no device to open.
bool openDevice(std::string& reason) {
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kFramesPerBuffer;
    // Without allowed changes SDL converts to whatever the hardware has behind the device.
    gDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, &gDeviceFormat, 0);
    if (gDevice == 0) {
        reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Paused until the first sound: an idle device costs nothing.
    gPaused = true;
    gSilentSince = GetTickCount();
    return true;
}

// The driver goes with the device: some keep a thread of their own that looks for new devices.
void letDeviceGo() {
    SDL_CloseAudioDevice(gDevice);
    gDevice = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

bool openSdlSound() {
    if (gDevice != 0) {
        return true;
    }
    std::string reason;
    if (!openDevice(reason)) {
        std::fprintf(stderr, "korvalis: no sound device (%s): the game runs without sound\n", reason.c_str());
        return false;
    }
    gHasSound = true;
    return true;
}

void closeSdlSound() {
    if (gDevice != 0) {
        letDeviceGo();
    }
    gHasSound = false;
}

void playWaveBytes(const uint8_t* bytes, uint32_t size) {
    if (!gHasSound || bytes == nullptr || isPlaying()) {
        return;
    }
    std::vector<uint8_t> samples = decode(bytes, size);
    if (!samples.empty()) {
        queueSamples(samples);
    }
}

void playWaveFile(const char16_t* devicePath, bool synchronous, bool allowDefault) {
    if (!gHasSound) {
        return;
    }
    std::vector<uint8_t> file = readWholeFile(devicePath);
    std::vector<uint8_t> samples = file.empty() ? std::vector<uint8_t>() : decode(file.data(), static_cast<uint32_t>(file.size()));
    if (samples.empty() && allowDefault) {
        samples = defaultSound();
    }
    if (samples.empty()) {
        return;
    }
    // A sound played from its file takes over from whatever was playing.
    SDL_ClearQueuedAudio(gDevice);
    queueSamples(samples);
    (void)synchronous;  // the caller waits it out
}

bool wavePlaying() {
    if (!gHasSound) {
        return false;
    }
    if (isPlaying()) {
        gTailPlaying = true;
        gSilentAt = SDL_GetTicks() + deviceBufferMilliseconds();
        return true;
    }
    gTailPlaying = gTailPlaying && static_cast<int32_t>(SDL_GetTicks() - gSilentAt) < 0;
    return gTailPlaying;
}

void stopSound() {
    forgetSoundsAhead();
    if (gDevice != 0) {
        SDL_ClearQueuedAudio(gDevice);
    }
}

// Once the queue is empty the device has taken the last samples: a paused device still plays the
// buffer it holds and goes on with silence.
int32_t settleSound(uint32_t deadline) {
    if (gDevice == 0) {
        return -1;
    }
    uint32_t now = GetTickCount();
    if (isPlaying()) {
        uint32_t bytesPerSecond = static_cast<uint32_t>(gDeviceFormat.freq) * gDeviceFormat.channels * 2;
        return static_cast<int32_t>(1000ull * soundBytesWaiting() / bytesPerSecond) + 1;
    }
    if (!gPaused) {
        SDL_PauseAudioDevice(gDevice, 1);
        gPaused = true;
        gSilentSince = now;
    }
    auto silentFor = static_cast<int32_t>(now - gSilentSince);
    if (silentFor < static_cast<int32_t>(kSilenceBeforeLettingGo)) {
        return static_cast<int32_t>(kSilenceBeforeLettingGo) - silentFor;
    }
    if (static_cast<int32_t>(deadline - now) > kLongWait) {
        letDeviceGo();
    }
    return -1;
}

uint32_t soundBytesWaiting() {
    return gDevice == 0 ? 0 : SDL_GetQueuedAudioSize(gDevice);
}
