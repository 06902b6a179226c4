#include "app/FailedSaveNotice.h"

#include <cstring>
#include <optional>
#include <string>

#include "app/GameContext.h"
#include "app/Suspension.h"
#include "persist/SettingsRecord.h"
#include "platform/SaveFailures.h"

namespace {

constexpr int32_t kShownMilliseconds = 4000;

bool boxMayStand() {
    AppState state = settingsRecord().state;
    return !isSuspended() && (state == AppState::playing || state == AppState::won);
}

}  // namespace

void showFailedSaveOnce() {
    if (!boxMayStand()) {
        return;
    }
    std::optional<SaveFailure> failure = takeSaveFailureToShow();
    if (!failure) {
        return;
    }
    std::string text = std::string("Could not save your games:\n") + std::strerror(failure->error);
    gameContext().view->showMessage(text.c_str(), "Problem:", BoardSound::error, kShownMilliseconds);
}
