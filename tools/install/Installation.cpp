#include "tools/install/Installation.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/AtomicReplace.h"
#include "platform/DevicePath.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "platform/SaveFailures.h"

namespace {

namespace fs = std::filesystem;

const char16_t* const kInstallationKey = u"SOFTWARE\\Apps\\Tarnwick Software, Inc. Korvalis";
const char16_t* const kInstallFolder = u"\\Program Files\\Tarnwick Software\\Korvalis";
// Far more than the largest picture or sound the build makes.
constexpr size_t kMostAssetBytes = 64u << 20;

// The root first, so one made here is private to its owner.
bool makeFolders(std::string& problem) {
    makeDeviceRoot();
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

// Whether anything lies at the path, following links. A path that cannot be looked at (a loop
// of links, a folder that cannot be read, a name too long) is neither: false with its reason.
bool lookAt(const fs::path& path, bool& present, std::string& problem) {
    std::error_code error;
    present = fs::exists(path, error);
    if (error) {
        problem = "cannot look at " + path.string() + ": " + error.message();
        return false;
    }
    return true;
}

// Why the file layer's last save failed.
std::string lastSaveReason() {
    std::optional<SaveFailure> failure = lastSaveFailure();
    return failure ? std::strerror(failure->error) : "unknown reason";
}

// Two empty lists; a file that exists holds the player's games and is kept.
bool makeWonGamesFile(std::string& problem) {
    std::string path = wonGamesPath();
    bool present = false;
    if (!lookAt(path, present, problem)) {
        return false;
    }
    if (!present && !replaceHostFile(path, std::string(8, '\0'))) {
        problem = "cannot write " + path + ": " + lastSaveReason();
        return false;
    }
    return true;
}

bool sameContents(const fs::path& a, const fs::path& b) {
    std::ifstream first(a, std::ios::binary);
    std::ifstream second(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(first), {}, std::istreambuf_iterator<char>(second), {});
}

// A file that is already there with the same contents is not touched. Anything but a plain file
// in its place is the player's, and refused: only a plain file is compared, as reading a pipe
// would wait for a writer. The copy is written whole or not at all.
bool copyAsset(const fs::path& asset, const fs::path& target, std::string& problem) {
    bool present = false;
    if (!lookAt(target, present, problem)) {
        return false;
    }
    std::error_code error;
    bool plain = fs::is_regular_file(target, error);
    if (present && plain && sameContents(asset, target)) {
        return true;
    }
    if (present && !plain) {
        problem = "cannot copy " + asset.string() + ": " + target.string() + " is not a plain file";
        return false;
    }
    std::string bytes;
    if (readPlainHostFile(asset.string(), kMostAssetBytes, bytes) != HostFileRead::read) {
        problem = "cannot read " + asset.string();
        return false;
    }
    if (!replaceHostFile(target.string(), bytes)) {
        problem = "cannot copy " + asset.string() + ": " + lastSaveReason();
        return false;
    }
    return true;
}

bool copyAssets(const std::string& assetsFolder, std::string& problem) {
    std::error_code error;
    for (fs::directory_iterator entry(assetsFolder, error), end; !error && entry != end; entry.increment(error)) {
        const char16_t* folder = folderFor(entry->path());
        if (folder != nullptr && !copyAsset(entry->path(), installedPath(entry->path(), folder), problem)) {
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
        problem = "cannot write " + registryFilePath() + ": " + lastSaveReason();
        return false;
    }
    return true;
}

bool installFolderRecorded() {
    RegistryKey* key = openRegistryKey(kInstallationKey);
    std::u16string recorded;
    bool found = key != nullptr && queryRegistryText(key, u"InstallDir", recorded);
    closeRegistryKey(key);
    return found;
}

bool lacksAnAsset(const std::string& assetsFolder) {
    std::error_code error;
    for (fs::directory_iterator entry(assetsFolder, error), end; !error && entry != end; entry.increment(error)) {
        const char16_t* folder = folderFor(entry->path());
        std::error_code unknown;
        if (folder != nullptr && !fs::exists(installedPath(entry->path(), folder), unknown)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Each step is tried even when one before it failed, as far as it can be: a root whose folders
// cannot take a file still gets its record, so the game starts and runs where it can. The first
// reason is the one given.
bool installDevice(const std::string& assetsFolder, std::string& problem) {
    std::string reasons[4];
    bool folders = makeFolders(reasons[0]);
    bool assets = folders && copyAssets(assetsFolder, reasons[1]);
    bool wonGames = folders && makeWonGamesFile(reasons[2]);
    bool recorded = recordInstallFolder(reasons[3]);
    for (const std::string& reason : reasons) {
        if (!reason.empty()) {
            problem = reason;
            break;
        }
    }
    return folders && assets && wonGames && recorded;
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
    std::error_code unknown;
    return !fs::exists(wonGamesPath(), unknown) || !installFolderRecorded() || lacksAnAsset(assetsFolder);
}

bool deviceLacksInstalledFiles() {
    return deviceLacksInstalledFiles(assetsFolder());
}

bool mendDevice(std::string& problem) {
    return !deviceLacksInstalledFiles() || installDevice(problem);
}
