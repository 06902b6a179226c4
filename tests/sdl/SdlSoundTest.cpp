#include "platform/sdl/SdlSound.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "sound/PlaySound.h"
#include "sound/SoundBuffer.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

void appendBits(std::string& out, uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) {
        out += static_cast<char>(value >> (8 * k));
    }
}

// A WAV file of 16-bit stereo samples at 44100 Hz, the device's own format.
std::string waveFile(const std::vector<int16_t>& samples) {
    std::string data(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
    std::string file = "RIFF";
    appendBits(file, static_cast<uint32_t>(36 + data.size()), 4);
    file += "WAVEfmt ";
    appendBits(file, 16, 4);
    appendBits(file, 1, 2);
    appendBits(file, 2, 2);
    appendBits(file, 44100, 4);
    appendBits(file, 44100 * 4, 4);
    appendBits(file, 4, 2);
    appendBits(file, 16, 2);
    file += "data";
    appendBits(file, static_cast<uint32_t>(data.size()), 4);
    return file + data;
}

// SDL's disk driver writes what the device plays to a file in the root, played.raw, as fast as
// it is asked to. Each test plays into a file of its own and lets go of the device and of the
// sound buffers at its end, so no test hears a sound another one loaded.
class SdlSound : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (root_.path / "played.raw").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        handDownSoundBuffers(&buffers_.emplace());
    }
    void TearDown() override {
        buffers_.reset();
        closeSdlSound();
    }

    std::string played() const { return root_.read("played.raw"); }

    // What the device played once it holds what is looked for, however slowly a busy machine
    // plays; all it played after a minute when it never does.
    template <typename Holds>
    std::string playedOnce(Holds holds) const {
        std::string sofar = played();
        for (int k = 0; k < 12000 && !holds(sofar); ++k) {
            SDL_Delay(5);
            sofar = played();
        }
        return sofar;
    }

    TestDeviceRoot root_;
    std::optional<SoundBuffers> buffers_;
};

bool holdsSound(const std::string& played) {
    return played.find_first_not_of('\0') != std::string::npos;
}

TEST_F(SdlSound, TheClicksSamplesReachTheAudioDevice) {
    std::vector<int16_t> samples;
    for (int k = 0; k < 4410 * 2; ++k) {
        samples.push_back(static_cast<int16_t>((k * 37) % 20000 - 10000));
    }
    root_.write("Windows/TarnwickSoftware_ButtonClick.wav", waveFile(samples));

    ASSERT_TRUE(openSdlSound()) << SDL_GetError();
    playSound(SoundId::click, true);
    std::string whole(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
    std::string played = playedOnce([&](const std::string& sofar) { return sofar.find(whole) != std::string::npos; });
    EXPECT_NE(played.find(whole), std::string::npos) << played.size() << " bytes played";
}

// A header with no samples, or an empty file, is a sound of no length: nothing is queued for it,
// and where the platform's default may stand in, the default plays. The silence can only be
// heard for a while; a slow machine hears less of it, but never a sound that was not played.
TEST_F(SdlSound, AWaveWithoutSamplesPlaysNothingOrTheDefault) {
    root_.write("Windows/TarnwickSoftware_ButtonClick.wav", waveFile({}));
    root_.write("Windows/TarnwickSoftware_Cardflick.wav", "");
    root_.write("Windows/Default.wav", waveFile({}));

    ASSERT_TRUE(openSdlSound()) << SDL_GetError();
    playSound(SoundId::click, true);
    playSound(SoundId::card, true);
    SDL_Delay(200);
    EXPECT_FALSE(holdsSound(played()));
    playSound(SoundId::error, true);
    EXPECT_TRUE(holdsSound(playedOnce(holdsSound)));
}

TEST_F(SdlSound, TheBuildsSoundFilesDecode) {
    for (const char* name : {"TarnwickSoftware_ButtonClick.wav", "TarnwickSoftware_Cardflick.wav",
                             "TarnwickSoftware_GameWon.wav", "TarnwickSoftware_GameOver.wav", "Default.wav"}) {
        SDL_AudioSpec wave{};
        Uint8* samples = nullptr;
        Uint32 length = 0;
        std::string path = std::string(KORVALIS_ASSETS_DIR) + "/" + name;
        ASSERT_NE(SDL_LoadWAV(path.c_str(), &wave, &samples, &length), nullptr) << name << ": " << SDL_GetError();
        EXPECT_EQ(wave.format, AUDIO_S16LSB);
        EXPECT_GT(length, 400u) << name;
        SDL_FreeWAV(samples);
    }
}

// A device silent for a while goes in a long wait, never in a frame's short one; the next sound
// opens it again and plays whole.
TEST_F(SdlSound, ASilentDeviceGoesInALongWaitAndTheNextSoundBringsItBack) {
    std::vector<int16_t> samples;
    for (int k = 0; k < 4410 * 2; ++k) {
        samples.push_back(static_cast<int16_t>((k * 53) % 16000 - 8000));
    }
    root_.write("Windows/TarnwickSoftware_ButtonClick.wav", waveFile(samples));
    auto waitFor = [](auto done) {
        Uint32 bound = SDL_GetTicks() + 10000;
        while (!done() && !SDL_TICKS_PASSED(SDL_GetTicks(), bound)) {
            SDL_Delay(5);
        }
        return done();
    };
    ASSERT_TRUE(openSdlSound()) << SDL_GetError();

    // Once it has been silent long enough a frame's wait says so, and keeps it.
    EXPECT_TRUE(waitFor([] { return settleSound(GetTickCount() + 20) < 0; }));
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_LT(settleSound(GetTickCount() + 1000), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    playSound(SoundId::click, true);
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    std::string whole(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
    EXPECT_TRUE(waitFor([&] { return played().find(whole) != std::string::npos; }));
}

// The back ends' own errors stay quiet, ALSA's as well (its configuration here names no card),
// and one line says the game has no sound.
TEST_F(SdlSound, WithoutAnAudioDeviceOneLineSaysSoAndEverySoundIsSilent) {
    root_.write("alsa.conf", "pcm.!default { type hw card nosuchcard }\n");
    setenv("ALSA_CONFIG_PATH", (root_.path / "alsa.conf").c_str(), 1);
    for (const char* driver : {"no-such-driver", "alsa"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        testing::internal::CaptureStderr();
        bool opened = openSdlSound();
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(opened) << driver;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << driver << ": " << said;
        EXPECT_EQ(said.rfind("korvalis: no sound device (", 0), 0u) << driver << ": " << said;
        EXPECT_NE(said.find("): the game runs without sound\n"), std::string::npos) << driver << ": " << said;
        playSound(SoundId::click, true);
        playSound(SoundId::error, true);
        playSound(SoundId::gameWon, true);
    }
}

}  // namespace
