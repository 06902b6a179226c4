/*
 * Shows a pending save failure in the game's message box, with the system's text for its error
 * code, when the state allows one.
 */
#include "app/FailedSaveNotice.h"

#include <cstring>
#include <optional>
#include <string>

#include "app/GameContext.h"
#include "app/Suspension.h"
#include "platform/SaveFailures.h"

namespace {

constexpr int32_t kShownMilliseconds = 4000;

bool boxMayStand(const GameContext& context) {
    AppState state = context.settings->state;
    return !isSuspended(context) && (state == AppState::playing || state == AppState::won);
}

}  // namespace

void showFailedSaveOnce(GameContext& context) {
    if (!boxMayStand(context)) {
        return;
    }
    // Taken only after the test above, so a failure during the splash or a deal waits for a later
    // frame.
    std::optional<SaveFailure> failure = takeSaveFailureToShow();
    if (!failure) {
        return;
    }
    std::string text = std::string("Could not save your games:\n") + std::strerror(failure->error);
    context.view->showMessage(text.c_str(), "Problem:", BoardSound::error, kShownMilliseconds);
}
