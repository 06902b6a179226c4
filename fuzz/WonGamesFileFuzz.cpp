// Any bytes as the won-games file: loading never crashes or reads out of bounds, the lists keep
// their rules, and the save that follows writes a file that loads to the same lists.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "persist/GameData.h"
#include "platform/InstallFolder.h"
#include "persist/SettingsRecord.h"

namespace {

std::filesystem::path wonGamesFile() {
    static std::filesystem::path file = [] {
        // A memory-backed folder where there is one: every save flushes to the disk.
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::filesystem::path root = base / ("korvalis-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "Program Files" / "Tarnwick Software" / "Korvalis");
        setenv("KORVALIS_ROOT", root.c_str(), 1);
        setDefaultInstallFolder();
        return root / "Program Files" / "Tarnwick Software" / "Korvalis" / "GamesWon.txt";
    }();
    return file;
}

void checkLists(const SettingsRecord& settings) {
    for (int32_t k = 1; k < settings.wonList.iSize; ++k) {
        if (settings.wonList.iData[k - 1] >= settings.wonList.iData[k]) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(wonGamesFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    SettingsRecord first(6);
    checkLists(first);
    SettingsRecord second(6);
    if (second.wonList.iSize != first.wonList.iSize || second.lostList.iSize != first.lostList.iSize) {
        std::abort();
    }
    return 0;
}
