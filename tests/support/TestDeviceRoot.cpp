/*
 * Builds a throwaway folder tree and points KORVALIS_ROOT at it, so that the code under test works
 * on files of its own. The constructor lays the tree out through write, and tests go on to change
 * and inspect it with write, read and exists. The destructor removes the tree but leaves the
 * variable set.
 */
#include "tests/support/TestDeviceRoot.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

const char* const TestDeviceRoot::kWonGamesFile = "Program Files/Tarnwick Software/Korvalis/GamesWon.txt";

namespace {

std::atomic<int> gRoots{0};

}  // namespace

TestDeviceRoot::TestDeviceRoot(bool installed) {
    // The process id keeps apart test programs running at once, and the counter keeps apart the
    // roots within one.
    path = std::filesystem::temp_directory_path() /
           ("korvalis-test-" + std::to_string(getpid()) + "-" + std::to_string(gRoots++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    setenv("KORVALIS_ROOT", path.c_str(), 1);
    if (!installed) {
        return;
    }
    write("registry.reg", installedRegistry());
    // A won-games file without games is eight zero bytes long, not zero bytes.
    write(kWonGamesFile, std::string(8, '\0'));
    for (const char* sound : {"TarnwickSoftware_ButtonClick.wav", "TarnwickSoftware_Cardflick.wav",
                              "TarnwickSoftware_GameWon.wav", "TarnwickSoftware_GameOver.wav", "Default.wav"}) {
        write(std::string("Windows/") + sound, "RIFF");
    }
    // The pictures are the ones this build made.
    std::error_code missing;
    // With an error code given, an unreadable assets folder yields no entries instead of throwing,
    // and the root simply has no pictures.
    for (const auto& entry : std::filesystem::directory_iterator(KORVALIS_ASSETS_DIR, missing)) {
        if (entry.path().extension() == ".bmp") {
            std::filesystem::copy_file(entry.path(), path / "Program Files/Tarnwick Software/Korvalis" / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing, missing);
        }
    }
}

std::string TestDeviceRoot::installedRegistry() {
    return "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Apps\\Tarnwick Software, Inc. Korvalis]\n"
           "\"InstallDir\"=\"\\\\Program Files\\\\Tarnwick Software\\\\Korvalis\"\n";
}

std::string TestDeviceRoot::playerRegistry(int32_t gameNumber) {
    char number[16];
    // Registry dwords are written in hexadecimal, so game 26 becomes 1a.
    std::snprintf(number, sizeof number, "%x", static_cast<unsigned>(gameNumber));
    return installedRegistry() +
           "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]\n"
           "\"MinorVersion\"=dword:1\n\"MajorVersion\"=dword:1\n\"CardBack\"=dword:5\n"
           "\"AnimationSpeed\"=dword:6\n\"SoundsOn\"=dword:1\n\"AutoplayHomecells\"=dword:1\n"
           "\"LongestStreak\"=dword:0\n\"CurrentStreak\"=dword:0\n\"GamesPlayed\"=dword:0\n"
           "\"GamesWon\"=dword:0\n\"GameNum\"=dword:" + std::string(number) + "\n";
}

TestDeviceRoot::~TestDeviceRoot() {
    // The error code keeps a failed removal from throwing out of the destructor, which would end
    // the process.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TestDeviceRoot::write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::path file = path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string TestDeviceRoot::read(const std::string& relative) const {
    // A file that cannot be opened reads as an empty string; exists tells it from an empty file.
    std::ifstream in(path / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool TestDeviceRoot::exists(const std::string& relative) const {
    return std::filesystem::exists(path / relative);
}
