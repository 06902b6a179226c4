/*
 * Keeps at most one game as text in a host file, with an empty file standing for no game. Saving
 * and loading work out the path afresh at each call and share one size limit. Loading tells an
 * absent game from a damaged one, so the caller can keep the damaged file before a save replaces
 * it.
 */
#include "persist/GameInProgressFile.h"

#include <cerrno>
#include <optional>

#include "platform/AtomicReplace.h"
#include "platform/DevicePath.h"
#include "platform/Files.h"
#include "platform/InstallFolder.h"
#include "platform/SaveFailures.h"

namespace {

std::optional<std::string> hostPath() {
    return hostPathFor(gameInProgressPath().c_str());
}

}  // namespace

std::u16string gameInProgressPath() {
    return std::u16string(installFolder()) + u"\\GameInProgress.txt";
}

void saveGameInProgress(const GameInProgress* game) {
    std::optional<std::string> path = hostPath();
    if (!path) {
        return;
    }
    std::string text = game == nullptr ? std::string() : gameInProgressText(*game);
    // Checked before the replacement, so a text that is too long leaves the earlier file as it
    // was.
    if (text.size() > kMostGameInProgressBytes) {
        tellFailedSave(*path, EFBIG);
        return;
    }
    replaceHostFile(*path, text);
}

StoredGame loadGameInProgress(GameInProgress& game) {
    std::optional<std::string> path = hostPath();
    std::string text;
    // Without a host path there is nothing to read, which counts as no game, not as damage.
    HostFileRead read = path ? readPlainHostFile(*path, kMostGameInProgressBytes, text) : HostFileRead::missing;
    if (read == HostFileRead::missing || (read == HostFileRead::read && text.empty())) {
        return StoredGame::none;
    }
    return read == HostFileRead::read && readGameInProgressText(text, game) ? StoredGame::found : StoredGame::damaged;
}

void keepDamagedGameInProgress() {
    keepBadCopy(gameInProgressPath().c_str());
}
