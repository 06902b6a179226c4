/*
 * Relays save steps to one replaceable observer and returns its answer.
 */
#include "platform/SaveSteps.h"

namespace {

// Must be reset before the observer is destroyed, or tellSaveStep calls through a dangling
// pointer.
SaveStepObserver* gObserver = nullptr;

}  // namespace

void setSaveStepObserver(SaveStepObserver* observer) {
    gObserver = observer;
}

int tellSaveStep(SaveStep step) {
    return gObserver == nullptr ? 0 : gObserver->step(step);
}
