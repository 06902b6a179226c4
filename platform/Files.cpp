#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/AtomicReplace.h"
#include "platform/DevicePath.h"
#include "platform/SaveFailures.h"
#include "platform/SaveSteps.h"

// A file opened for writing is really a copy beside it: the writes go to the copy, and closing
// renames it over the original, unless a write failed, when the original stays whole.
struct DeviceFile {
    int descriptor = -1;
    // Set only on files opened for writing: writeFile refuses the others, and closeFile uses it to
    // choose between a plain close and ending a save.
    bool replacing = false;
    // Never cleared, so a later write that succeeds cannot bring contents with a gap in them over
    // the original.
    bool writeFailed = false;
    // The errno value of the latest failed write, kept because it is told only at the close.
    int writeError = 0;
    std::string path;
    std::string tempPath;
};

namespace {

// Opening without blocking keeps a pipe from waiting for a writer; it is refused right after.
int openPlainFile(const std::string& path) {
    int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return -1;
    }
    struct stat status {};
    // Checked on the open descriptor, not on the path, so what was checked is what is read.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        // Set after the close, which may itself change errno. Callers tell a missing file from a
        // refused one by this value.
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

bool copyContents(int from, int to) {
    char buffer[8192];
    for (;;) {
        ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return got == 0;
        }
        for (ssize_t done = 0; done < got;) {
            if (int refused = tellSaveStep(SaveStep::copy); refused != 0) {
                errno = refused;
                return false;
            }
            ssize_t put = ::write(to, buffer + done, static_cast<size_t>(got - done));
            if (put <= 0) {
                errno = put == 0 ? EIO : errno;
                return false;
            }
            done += put;
        }
    }
}

DeviceFile* openCopyForWriting(const std::string& path) {
    int original = openPlainFile(path);
    if (original < 0) {
        // A missing file is not saved, as the program never creates one; anything else in its
        // place (a folder, a link that leads nowhere it can go) is a failed save.
        if (errno != ENOENT) {
            tellFailedSave(path, errno);
        }
        return nullptr;
    }
    auto* file = new DeviceFile{};
    file->replacing = true;
    file->path = path;
    file->descriptor = createTempBeside(path, file->tempPath);
    bool copied = file->descriptor >= 0 && copyContents(original, file->descriptor) &&
                  ::lseek(file->descriptor, 0, SEEK_SET) == 0;
    int error = errno;
    ::close(original);
    if (!copied) {
        if (file->descriptor >= 0) {
            discardTemp(file->descriptor, file->tempPath, path, error);
        }
        delete file;
        return nullptr;
    }
    return file;
}

// The copy goes through a temporary file, so a copy is either whole or not there; it is no
// more readable than the original.
bool copyPlainFile(const std::string& from, const std::string& to) {
    int original = openPlainFile(from);
    struct stat status {};
    if (original < 0 || ::fstat(original, &status) != 0) {
        if (original >= 0) {
            ::close(original);
        }
        return false;
    }
    std::string tempPath;
    int copy = createTempBeside(to, tempPath);
    bool copied = copy >= 0 && ::fchmod(copy, status.st_mode & 0777) == 0 && copyContents(original, copy);
    int error = errno;
    ::close(original);
    if (copy >= 0 && !copied) {
        discardTemp(copy, tempPath, to, error);
    }
    return copied && commitTemp(copy, tempPath, to);
}

}  // namespace

DeviceFile* openFileForReading(const char16_t* devicePath) {
    std::optional<std::string> path = hostPathFor(devicePath);
    // A refused path and a file that cannot be opened both end as -1, and so as null.
    int descriptor = path ? openPlainFile(*path) : -1;
    if (descriptor < 0) {
        return nullptr;
    }
    auto* file = new DeviceFile{};
    file->descriptor = descriptor;
    return file;
}

DeviceFile* openFileForWriting(const char16_t* devicePath) {
    std::optional<std::string> path = hostPathFor(devicePath);
    return path ? openCopyForWriting(*path) : nullptr;
}

bool readFile(DeviceFile* file, void* buffer, uint32_t count, uint32_t* bytesRead) {
    // Set before the checks, so the caller finds 0 even when the call is refused.
    if (bytesRead != nullptr) {
        *bytesRead = 0;
    }
    if (file == nullptr || (buffer == nullptr && count != 0)) {
        return false;
    }
    uint32_t total = 0;
    while (total < count) {
        ssize_t got = ::read(file->descriptor, static_cast<char*>(buffer) + total, count - total);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        // The end of the file is not an error: asking for 100 bytes of a 60-byte file returns true
        // with 60 in bytesRead.
        if (got == 0) {
            break;
        }
        total += static_cast<uint32_t>(got);
        // Updated after each part, so a read error halfway still shows how much arrived.
        if (bytesRead != nullptr) {
            *bytesRead = total;
        }
    }
    return true;
}

uint32_t writeFile(DeviceFile* file, const void* bytes, uint32_t count) {
    if (file == nullptr || !file->replacing || (bytes == nullptr && count != 0)) {
        return 0;
    }
    uint32_t total = 0;
    while (total < count) {
        if (int refused = tellSaveStep(SaveStep::write); refused != 0) {
            errno = refused;
            break;
        }
        ssize_t put = ::write(file->descriptor, static_cast<const char*>(bytes) + total, count - total);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            errno = put == 0 ? EIO : errno;
            break;
        }
        total += static_cast<uint32_t>(put);
    }
    if (total < count) {
        file->writeFailed = true;
        file->writeError = errno;
    }
    return total;
}

bool setFilePosition(DeviceFile* file, uint32_t offset) {
    return file != nullptr && ::lseek(file->descriptor, static_cast<off_t>(offset), SEEK_SET) >= 0;
}

uint32_t getFileSize(DeviceFile* file) {
    struct stat status {};
    // A size of 0xFFFFFFFF or more does not fit beside the value that means failure, so it is
    // reported as that failure.
    if (file == nullptr || ::fstat(file->descriptor, &status) != 0 || status.st_size >= kNoFileSize) {
        return kNoFileSize;
    }
    return static_cast<uint32_t>(status.st_size);
}

// A cut that fails would leave the old contents' tail after the new: the save fails instead,
// as a failed write does.
bool setEndOfFile(DeviceFile* file) {
    if (file == nullptr) {
        return false;
    }
    off_t here = ::lseek(file->descriptor, 0, SEEK_CUR);
    int error = tellSaveStep(SaveStep::truncate);
    if (error == 0 && (here < 0 || ::ftruncate(file->descriptor, here) != 0)) {
        error = errno;
    }
    if (error != 0 && file->replacing && !file->writeFailed) {
        file->writeFailed = true;
        file->writeError = error;
    }
    return error == 0;
}

std::vector<uint8_t> readWholeFile(const char16_t* devicePath) {
    DeviceFile* file = openFileForReading(devicePath);
    // A null file gives kNoFileSize here and closeFile accepts null too, so a failed open needs no
    // separate way out.
    uint32_t size = getFileSize(file);
    std::vector<uint8_t> bytes;
    if (file != nullptr && size != kNoFileSize) {
        bytes.resize(size);
        uint32_t got = 0;
        // A short read means the file shrank after its size was taken; part of a file is not
        // handed out.
        if (!readFile(file, bytes.data(), size, &got) || got != size) {
            bytes.clear();
        }
    }
    closeFile(file);
    return bytes;
}

HostFileRead readPlainHostFile(const std::string& path, size_t mostBytes, std::string& contents) {
    contents.clear();
    DeviceFile file{};
    file.descriptor = openPlainFile(path);
    if (file.descriptor < 0) {
        // Relies on the errno openPlainFile leaves: only ENOENT means missing, while a folder, a
        // pipe or a denied file is refused.
        return errno == ENOENT ? HostFileRead::missing : HostFileRead::refused;
    }
    uint32_t size = getFileSize(&file);
    // One byte more than the size tells a file that grew meanwhile past the limit.
    bool fits = size != kNoFileSize && size <= mostBytes;
    // With a size and a limit of 100, 101 bytes are asked for; if 101 arrive, the file has
    // outgrown the limit and is refused. A file already too large gets no buffer and is not read.
    std::string bytes(fits ? size + size_t{1} : 0, '\0');
    uint32_t got = 0;
    bool read = fits && readFile(&file, bytes.data(), static_cast<uint32_t>(bytes.size()), &got) && got <= mostBytes;
    ::close(file.descriptor);
    if (!read) {
        return HostFileRead::refused;
    }
    bytes.resize(got);
    // Filled only after a whole success; on the other results contents stays empty.
    contents = std::move(bytes);
    return HostFileRead::read;
}

bool keepBadCopy(const char16_t* devicePath) {
    std::optional<std::string> path = hostPathFor(devicePath);
    return path && keepBadCopy(*path);
}

// A second name for the old file costs nothing and lasts when the save renames the new file
// over it; where names cannot be shared (another file system) the bytes are copied. A link's
// bytes are copied too: a second name for what it leads to would let a later change of the
// copy reach that file.
bool keepBadCopy(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    std::string bad = path + ".bad";
    ::unlink(bad.c_str());
    bool plain = ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    return (plain && ::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, bad.c_str(), 0) == 0) || copyPlainFile(path, bad);
}

bool closeFile(DeviceFile* file) {
    if (file == nullptr) {
        return false;
    }
    bool kept = true;
    if (!file->replacing) {
        ::close(file->descriptor);
    } else if (file->writeFailed) {
        // The original is left untouched; only the temporary copy is removed, and the stored
        // reason is told.
        discardTemp(file->descriptor, file->tempPath, file->path, file->writeError);
        kept = false;
    } else {
        kept = commitTemp(file->descriptor, file->tempPath, file->path);
    }
    // Freed whether or not the save succeeded, so the pointer must not be used after this call.
    delete file;
    return kept;
}
