#pragma once

#include <initializer_list>
#include <string>

// Files the game rewrites are replaced whole: the new contents go to a temporary file in the
// same folder, which is flushed and then renamed over the old one. A crash or a full disk in
// the middle leaves the old contents. A save that fails is told on standard error, once for each
// file until a save of it succeeds.

// A save never writes through a link: a link at the saved file's name is replaced by the new
// file, as a missing file would be, and what it led to is never touched.

// Makes the temporary file beside the given one; -1 on failure. The name is put in tempPath.
// It has the old file's permissions; in place of a link or of nothing, the usual ones narrowed
// to those of what the link leads to, so what few may read is never shown to more.
int createTempBeside(const std::string& path, std::string& tempPath);

// Flushes and closes the temporary file, then renames it over path; false leaves path as it was
// and removes the temporary file.
bool commitTemp(int descriptor, const std::string& tempPath, const std::string& path);

// Closes and removes the temporary file of a save of path that failed for the given reason (an
// errno value).
void discardTemp(int descriptor, const std::string& tempPath, const std::string& path, int error);

// Writes all of a descriptor's bytes; false, with errno saying why, when any write fails.
bool writeAll(int descriptor, const char* bytes, size_t count);

// Replaces (or creates) the file with the given contents.
bool replaceHostFile(const std::string& path, const std::string& contents);

// Removes the temporary files that saves killed midway left beside the registry file and beside
// the given files (device paths). For start-up,
// once this copy holds the instance lock and before its first save.
void removeStaleTempFiles(std::initializer_list<const char16_t*> devicePaths = {});
