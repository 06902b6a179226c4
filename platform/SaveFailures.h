#pragma once

#include <optional>
#include <string>

// What the file layer knows of the saves that failed in this run.
struct SaveFailure {
    std::string path;
    int error = 0;  // an errno value
};

// Tells a failed save on standard error, once for each file until a save of it succeeds.
void tellFailedSave(const std::string& path, int error);

// A save of the file succeeded: its next failure is told again.
void noteFileSaved(const std::string& path);

// The latest failure, for a caller that gives its own reason (the installation).
std::optional<SaveFailure> lastSaveFailure();

// The first failed save of the run, given once: the game shows it on the screen when it safely
// can. Nothing after that, whatever fails later in the run.
std::optional<SaveFailure> takeSaveFailureToShow();

// As at the start of the program: nothing failed, nothing told.
void forgetSaveFailures();
