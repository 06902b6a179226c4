#include "tools/install/Installation.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/DevicePath.h"
#include "platform/Registry.h"

namespace {

namespace fs = std::filesystem;

const char16_t* const kInstallationKey = u"SOFTWARE\\Apps\\Tarnwick Software, Inc. Korvalis";
const char16_t* const kInstallFolder = u"\\Program Files\\Tarnwick Software\\Korvalis";

bool makeFolders(std::string& problem) {
    std::error_code error;
    for (const char16_t* folder : {u"\\Windows", kInstallFolder}) {
        fs::create_directories(*hostPathFor(folder), error);
        if (error) {
            problem = "cannot make " + *hostPathFor(folder) + ": " + error.message();
            return false;
        }
    }
    return true;
}

std::string wonGamesPath() {
    return *hostPathFor(u"\\Program Files\\Tarnwick Software\\Korvalis\\GamesWon.txt");
}

// The folder a built asset goes to: sounds to the system folder, pictures to the install
// folder; null for anything else.
const char16_t* folderFor(const fs::path& asset) {
    std::string extension = asset.extension().string();
    return extension == ".wav" ? u"\\Windows" : extension == ".bmp" ? kInstallFolder : nullptr;
}

fs::path installedPath(const fs::path& asset, const char16_t* folder) {
    return fs::path(*hostPathFor(folder)) / asset.filename();
}

// Two empty lists; a file that exists holds the player's games and is kept.
bool makeWonGamesFile(std::string& problem) {
    std::string path = wonGamesPath();
    if (fs::exists(path)) {
        return true;
    }
    std::ofstream file(path, std::ios::binary);
    file.write("\0\0\0\0\0\0\0\0", 8);
    if (!file.flush()) {
        problem = "cannot write " + path;
        return false;
    }
    return true;
}

bool sameContents(const fs::path& a, const fs::path& b) {
    std::ifstream first(a, std::ios::binary);
    std::ifstream second(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(first), {}, std::istreambuf_iterator<char>(second), {});
}

// A file that is already there with the same contents is not touched.
bool copyAssets(const std::string& assetsFolder, std::string& problem) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(assetsFolder, error)) {
        const char16_t* folder = folderFor(entry.path());
        if (folder == nullptr) {
            continue;
        }
        fs::path target = installedPath(entry.path(), folder);
        // Only a plain file is compared: reading a pipe would wait for a writer.
        if (fs::is_regular_file(target) && sameContents(entry.path(), target)) {
            continue;
        }
        if (!fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, error)) {
            problem = "cannot copy " + entry.path().string() + ": " + error.message();
            return false;
        }
    }
    if (error) {
        problem = "cannot read the assets in " + assetsFolder + ": " + error.message();
        return false;
    }
    return true;
}

bool recordInstallFolder(std::string& problem) {
    RegistryKey* key = createRegistryKey(kInstallationKey);
    std::u16string recorded;
    bool same = queryRegistryText(key, u"InstallDir", recorded) && recorded == kInstallFolder;
    if (!same && !setRegistryText(key, u"InstallDir", kInstallFolder)) {
        closeRegistryKey(key);
        problem = "cannot record the install folder";
        return false;
    }
    if (!closeRegistryKey(key)) {
        problem = "cannot write " + registryFilePath();
        return false;
    }
    return true;
}

}  // namespace

bool installDevice(const std::string& assetsFolder, std::string& problem) {
    return makeFolders(problem) && copyAssets(assetsFolder, problem) && makeWonGamesFile(problem) &&
           recordInstallFolder(problem);
}

bool installDevice(std::string& problem) {
    return installDevice(assetsFolder(), problem);
}

std::string assetsFolderFor(const std::string& executable, const std::string& buildFolder) {
    fs::path installed = (fs::path(executable).parent_path() / KORVALIS_ASSETS_FROM_PROGRAMS).lexically_normal();
    std::error_code error;
    return fs::is_directory(installed, error) ? installed.string() : buildFolder;
}

std::string assetsFolder() {
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string(KORVALIS_ASSETS_DIR) : assetsFolderFor(executable.string(), KORVALIS_ASSETS_DIR);
}

bool deviceLacksInstalledFiles(const std::string& assetsFolder) {
    std::error_code error;
    if (!fs::exists(wonGamesPath(), error)) {
        return true;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(assetsFolder, error)) {
        const char16_t* folder = folderFor(entry.path());
        if (folder != nullptr && !fs::exists(installedPath(entry.path(), folder), error)) {
            return true;
        }
    }
    return false;
}

bool deviceLacksInstalledFiles() {
    return deviceLacksInstalledFiles(assetsFolder());
}
