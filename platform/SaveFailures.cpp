/*
 * Remembers failed saves in three ways: the latest one, the first one to be shown once, and the
 * paths already reported on stderr. A path that keeps failing prints one line until
 * noteFileSaved() takes it out of the set. forgetSaveFailures() clears all of it together.
 */
#include "platform/SaveFailures.h"

#include <cstdio>
#include <cstring>
#include <set>

namespace {

// The files whose failed save was told; each is told again only after a save of it succeeded.
std::set<std::string> gToldFailures;
std::optional<SaveFailure> gLatest;
std::optional<SaveFailure> gFirst;
// Kept apart from gFirst, which stays filled once taken; otherwise the next failure would become
// the first and be shown too.
bool gFirstTaken = false;

}  // namespace

void tellFailedSave(const std::string& path, int error) {
    gLatest = SaveFailure{path, error};
    if (!gFirst) {
        gFirst = gLatest;
    }
    // insert() reports true only for a path that was not in the set yet.
    if (gToldFailures.insert(path).second) {
        std::fprintf(stderr, "Could not save %s: %s\n", path.c_str(), std::strerror(error));
    }
}

void noteFileSaved(const std::string& path) {
    gToldFailures.erase(path);
}

std::optional<SaveFailure> lastSaveFailure() {
    return gLatest;
}

std::optional<SaveFailure> takeSaveFailureToShow() {
    if (!gFirst || gFirstTaken) {
        return std::nullopt;
    }
    gFirstTaken = true;
    return gFirst;
}

void forgetSaveFailures() {
    gToldFailures.clear();
    gLatest.reset();
    gFirst.reset();
    gFirstTaken = false;
}
