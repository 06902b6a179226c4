#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// File access on device paths (see DevicePath.h). The program only opens files that exist;
// sharing modes have no meaning on the desktop and are left out. A file opened for writing is
// replaced whole when it is closed, and left as it was when any write to it failed; a link at
// its name is read through, then replaced by the new file (see AtomicReplace.h).
struct DeviceFile;

constexpr uint32_t kNoFileSize = 0xFFFFFFFFu;

// Null when the file does not exist, is not a plain file (after following links), or the path is
// refused. A pipe or a device is never opened: it would block or flood the reader.
DeviceFile* openFileForReading(const char16_t* devicePath);
DeviceFile* openFileForWriting(const char16_t* devicePath);

// Reports success and, in bytesRead, how many bytes arrived; fewer than count is for the
// caller to treat as a failure.
bool readFile(DeviceFile* file, void* buffer, uint32_t count, uint32_t* bytesRead);

// Returns the number of bytes written.
uint32_t writeFile(DeviceFile* file, const void* bytes, uint32_t count);

// Counted from the start of the file.
bool setFilePosition(DeviceFile* file, uint32_t offset);

// kNoFileSize when the size cannot be had.
uint32_t getFileSize(DeviceFile* file);

// Cuts the file at the current position.
bool setEndOfFile(DeviceFile* file);

// False when the new contents of a file opened for writing could not replace the old.
bool closeFile(DeviceFile* file);

// The whole of a file on a device path, for the backends' sound players; empty when it cannot
// be read whole.
std::vector<uint8_t> readWholeFile(const char16_t* devicePath);

// For the platform's own readers of host files, such as the registry file: the whole of a plain
// file (after following links) when it holds at most mostBytes.
enum class HostFileRead { read, missing, refused };
HostFileRead readPlainHostFile(const std::string& path, size_t mostBytes, std::string& contents);

// Keeps the bytes of a plain file as <file>.bad beside it, in place of an older copy: for a file
// that could not be read, before a save replaces it. Device path or host path.
bool keepBadCopy(const char16_t* devicePath);
bool keepBadCopy(const std::string& path);
