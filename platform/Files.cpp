#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/DevicePath.h"

struct DeviceFile {
    int descriptor;
};

namespace {

DeviceFile* openExisting(const char16_t* devicePath, int mode) {
    std::optional<std::string> path = hostPathFor(devicePath);
    if (!path) {
        return nullptr;
    }
    int descriptor = ::open(path->c_str(), mode | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    return new DeviceFile{descriptor};
}

}  // namespace

DeviceFile* openFileForReading(const char16_t* devicePath) {
    return openExisting(devicePath, O_RDONLY);
}

DeviceFile* openFileForWriting(const char16_t* devicePath) {
    return openExisting(devicePath, O_WRONLY);
}

bool readFile(DeviceFile* file, void* buffer, uint32_t count, uint32_t* bytesRead) {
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
        if (got == 0) {
            break;
        }
        total += static_cast<uint32_t>(got);
        if (bytesRead != nullptr) {
            *bytesRead = total;
        }
    }
    return true;
}

uint32_t writeFile(DeviceFile* file, const void* bytes, uint32_t count) {
    if (file == nullptr || (bytes == nullptr && count != 0)) {
        return 0;
    }
    uint32_t total = 0;
    while (total < count) {
        ssize_t put = ::write(file->descriptor, static_cast<const char*>(bytes) + total, count - total);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            break;
        }
        total += static_cast<uint32_t>(put);
    }
    return total;
}

bool setFilePosition(DeviceFile* file, uint32_t offset) {
    return file != nullptr && ::lseek(file->descriptor, static_cast<off_t>(offset), SEEK_SET) >= 0;
}

uint32_t getFileSize(DeviceFile* file) {
    struct stat status {};
    if (file == nullptr || ::fstat(file->descriptor, &status) != 0 || status.st_size >= kNoFileSize) {
        return kNoFileSize;
    }
    return static_cast<uint32_t>(status.st_size);
}

bool setEndOfFile(DeviceFile* file) {
    if (file == nullptr) {
        return false;
    }
    off_t here = ::lseek(file->descriptor, 0, SEEK_CUR);
    return here >= 0 && ::ftruncate(file->descriptor, here) == 0;
}

void closeFile(DeviceFile* file) {
    if (file != nullptr) {
        ::close(file->descriptor);
        delete file;
    }
}
