#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// A device root of its own for one test, under the system's temporary folder, removed at the
// end. Installed, it holds what the installation lays out: the "InstallDir" record, an empty
// won-games file, small stand-ins for the sound files and the pictures this build made.
class TestDeviceRoot {
public:
    explicit TestDeviceRoot(bool installed = true);
    ~TestDeviceRoot();

    // Paths are relative to the root, with '/' between folders.
    void write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;

    std::string registryText() const { return read("registry.reg"); }

    static const char* const kWonGamesFile;

    // The registry file as the installation leaves it.
    static std::string installedRegistry();

    // The registry file of a player who has played before, with sounds and autoplay on, a
    // middling animation speed, nothing counted yet, and the given game number next.
    static std::string playerRegistry(int32_t gameNumber);

    std::filesystem::path path;
};
