#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/Clock.h"
#include "platform/Sound.h"
#include "platform/sdl/SdlSound.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<uint8_t> clickFile() {
    std::ifstream file(std::string(KORVALIS_ASSETS_DIR) + "/TarnwickSoftware_ButtonClick.wav", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// From the call to play until the device has taken the sound's first samples.
double playUntilTaken(const std::vector<uint8_t>& wave, Clock::time_point from) {
    playWaveBytes(wave.data(), static_cast<uint32_t>(wave.size()));
    uint32_t queued = soundBytesWaiting();
    while (queued != 0 && soundBytesWaiting() == queued) {
        std::this_thread::yield();
    }
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// The first sound once the device has gone: the device is opened again for it (the driver
// included) and the sound is queued, until the device has taken its first samples. The driver is
// the one SDL_AUDIODRIVER names, SDL's dummy one (which plays in real time) by default.
void FirstSoundAfterTheDeviceWent(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<uint8_t> wave = clickFile();
    double opening = 0;
    for (auto _ : state) {
        Clock::time_point from = Clock::now();
        if (!openSdlSound()) {
            state.SkipWithError("no sound device");
            return;
        }
        opening += std::chrono::duration<double, std::milli>(Clock::now() - from).count();
        state.SetIterationTime(playUntilTaken(wave, from));
        closeSdlSound();
    }
    // Of that time, the opening alone: the rest is the driver's wait for its next buffer.
    state.counters["opening_ms"] = benchmark::Counter(opening, benchmark::Counter::kAvgIterations);
}

// The same sound on a device that is held, paused, as it is while the game plays.
void SoundOnAHeldDevice(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<uint8_t> wave = clickFile();
    if (!openSdlSound()) {
        state.SkipWithError("no sound device");
        return;
    }
    for (auto _ : state) {
        stopSound();
        settleSound(GetTickCount());
        state.SetIterationTime(playUntilTaken(wave, Clock::now()));
    }
    closeSdlSound();
}

}  // namespace

BENCHMARK(FirstSoundAfterTheDeviceWent)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(SoundOnAHeldDevice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
