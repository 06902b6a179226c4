#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "persist/GameData.h"
#include "platform/InstallFolder.h"
#include "persist/SettingsRecord.h"

namespace {

// A won-games file far larger than the lists ever keep: count won numbers, then count lost ones.
std::string largeFile(int32_t count) {
    std::string bytes;
    auto put = [&bytes](int32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes += static_cast<char>(static_cast<uint32_t>(value) >> shift);
        }
    };
    put(count);
    put(count);
    for (int32_t k = 0; k < 2 * count; ++k) {
        put(k * 7 % 1000000);
    }
    return bytes;
}

// Loading the file into empty lists, and the save that follows it, on a memory-backed device
// root where there is one.
void BM_LoadALargeWonGamesFile(benchmark::State& state) {
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::filesystem::path root = base / ("korvalis-bench-" + std::to_string(getpid()));
    std::filesystem::path folder = root / "Program Files" / "Tarnwick Software" / "Korvalis";
    std::filesystem::create_directories(folder);
    setenv("KORVALIS_ROOT", root.c_str(), 1);
    setDefaultInstallFolder();
    const std::string bytes = largeFile(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(folder / "GamesWon.txt", std::ios::binary | std::ios::trunc) << bytes;
        SettingsRecord settings(6, false);
        settings.keptInStorage = true;
        state.ResumeTiming();
        loadGameData(settings);
        benchmark::DoNotOptimize(settings.wonList.iSize);
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadALargeWonGamesFile)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
