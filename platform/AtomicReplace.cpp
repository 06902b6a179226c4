/*
 * Rewrites a file by filling a temporary one beside it and renaming that over the old name.
 * createTempBeside opens it, the caller writes through the descriptor, and then one of commitTemp
 * or discardTemp ends the save, never both, as each closes the descriptor; replaceHostFile runs
 * the whole sequence. tellSaveStep is asked before a step is taken, and a result other than 0 is
 * handled as the errno of that step's failure.
 */
#include "platform/AtomicReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "platform/DevicePath.h"
#include "platform/Registry.h"
#include "platform/SaveFailures.h"
#include "platform/SaveSteps.h"

namespace {

// "a.dat" gives ".", "/a.dat" gives "/" and "/d/a.dat" gives "/d". The temporary file has to share
// this folder because a rename cannot cross file systems.
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string nameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The rename is only lasting once the folder itself is on the disk.
void syncFolder(const std::string& folder) {
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// The names createTempBeside makes for a file: a dot, the file's name, a dot and six letters or
// digits.
bool isTempNameOf(const std::string& entry, const std::string& name) {
    // For "a.dat" the prefix is ".a.dat.", 7 characters, so only names of exactly 13 are looked at
    // further.
    const std::string prefix = "." + name + ".";
    if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    for (size_t k = prefix.size(); k < entry.size(); ++k) {
        if (!std::isalnum(static_cast<unsigned char>(entry[k]))) {
            return false;
        }
    }
    return true;
}

// Beside the file, both its own temporary files and those of its .bad copy.
void removeTempsBeside(const std::string& path) {
    std::error_code error;
    std::string name = nameOf(path);
    // Stepped with the error code: a folder that cannot be read further ends the walk quietly.
    for (std::filesystem::directory_iterator entry(folderOf(path), error), end; !error && entry != end;
         entry.increment(error)) {
        std::string entryName = entry->path().filename().string();
        std::error_code unknown;
        // symlink_status does not follow links, so a link or a folder with a matching name is left
        // alone.
        if ((isTempNameOf(entryName, name) || isTempNameOf(entryName, name + ".bad")) &&
            entry->symlink_status(unknown).type() == std::filesystem::file_type::regular) {
            ::unlink(entry->path().c_str());
        }
    }
}

constexpr mode_t kUsualMode = 0644;

mode_t modeFor(const std::string& path) {
    struct stat status {};
    // A regular file passes on its own permission bits. For a link, stat looks at the target and
    // its mode cuts 0644, so a 0600 target gives 0600; with nothing there, 0644 stands.
    if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        return status.st_mode & 0777;
    }
    return ::stat(path.c_str(), &status) == 0 ? (kUsualMode & status.st_mode) : kUsualMode;
}

}  // namespace

int createTempBeside(const std::string& path, std::string& tempPath) {
    std::string pattern = folderOf(path) + "/." + nameOf(path) + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int refused = tellSaveStep(SaveStep::makeTemp);
    int descriptor = refused == 0 ? ::mkostemp(name.data(), O_CLOEXEC) : -1;
    if (descriptor < 0) {
        tellFailedSave(path, refused != 0 ? refused : errno);
        return -1;
    }
    tempPath = name.data();
    ::fchmod(descriptor, modeFor(path));
    return descriptor;
}

bool commitTemp(int descriptor, const std::string& tempPath, const std::string& path) {
    int error = tellSaveStep(SaveStep::flush);
    if (error == 0 && ::fsync(descriptor) != 0) {
        error = errno;
    }
    // Closed even when the flush failed, so the descriptor is not leaked, but the first error is
    // the one reported. The flush must come before the rename, or a crash could leave the real
    // name on incomplete contents.
    if (::close(descriptor) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0) {
        error = tellSaveStep(SaveStep::rename);
    }
    if (error == 0 && ::rename(tempPath.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(tempPath.c_str());
        tellFailedSave(path, error);
        return false;
    }
    // The new contents already stand under the real name, so nothing from here on turns the save
    // into a failure.
    tellSaveStep(SaveStep::flushFolder);
    syncFolder(folderOf(path));
    noteFileSaved(path);
    return true;
}

void discardTemp(int descriptor, const std::string& tempPath, const std::string& path, int error) {
    ::close(descriptor);
    ::unlink(tempPath.c_str());
    tellFailedSave(path, error);
}

bool writeAll(int descriptor, const char* bytes, size_t count) {
    size_t done = 0;
    while (done < count) {
        if (int refused = tellSaveStep(SaveStep::write); refused != 0) {
            errno = refused;
            return false;
        }
        // A write may take fewer bytes than asked: if 4 of 10 go out, the next round asks for 6
        // from offset 4.
        ssize_t put = ::write(descriptor, bytes + done, count - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            // A write that returns 0 sets no errno, so EIO stands in and the caller does not
            // report a stale reason.
            errno = put == 0 ? EIO : errno;
            return false;
        }
        done += static_cast<size_t>(put);
    }
    return true;
}

bool replaceHostFile(const std::string& path, const std::string& contents) {
    std::string tempPath;
    int descriptor = createTempBeside(path, tempPath);
    if (descriptor < 0) {
        return false;
    }
    if (!writeAll(descriptor, contents.data(), contents.size())) {
        // errno is passed by value, so the close and unlink inside discardTemp cannot change the
        // reason reported.
        discardTemp(descriptor, tempPath, path, errno);
        return false;
    }
    return commitTemp(descriptor, tempPath, path);
}

void removeStaleTempFiles(std::initializer_list<const char16_t*> devicePaths) {
    std::vector<std::string> paths = {registryFilePath()};
    for (const char16_t* devicePath : devicePaths) {
        if (std::optional<std::string> path = hostPathFor(devicePath)) {
            paths.push_back(*path);
        }
    }
    for (const std::string& path : paths) {
        removeTempsBeside(path);
    }
}
