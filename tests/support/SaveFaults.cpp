/*
 * Counts down through the steps of saves and makes a chosen one fail or end the process. The
 * setters load the counters of one shared observer, whose step answers with an errno value, or 0
 * to let the step go on.
 */
#include "tests/support/SaveFaults.h"

#include <signal.h>

#include <cerrno>

#include "platform/SaveSteps.h"

namespace {

class SaveFaults : public SaveStepObserver {
public:
    int step(SaveStep step) override {
        // A write that fails is never taken, so the kill counts no step for it.
        if (step == SaveStep::write && writeFails()) {
            return ENOSPC;
        }
        // Set to 2, the first step leaves 1 and the second reaches 0 and kills.
        if (stepsUntilKill != 0 && --stepsUntilKill == 0) {
            ::raise(SIGKILL);
        }
        return step == SaveStep::makeTemp ? refusal : 0;
    }

    bool any() const { return writesUntilFailure != 0 || stepsUntilKill != 0 || refusal != 0; }

    int writesUntilFailure = 0;
    int stepsUntilKill = 0;
    int refusal = 0;

private:
    // Reaching 0 also turns the fault off, so one write fails and later ones pass.
    bool writeFails() { return writesUntilFailure != 0 && --writesUntilFailure == 0; }
};

SaveFaults gFaults;

void watchWhileSet() {
    setSaveStepObserver(gFaults.any() ? &gFaults : nullptr);
}

}  // namespace

void setFailingWrite(int n) {
    gFaults.writesUntilFailure = n > 0 ? n : 0;
    watchWhileSet();
}

void setKilledAtSaveStep(int n) {
    gFaults.stepsUntilKill = n > 0 ? n : 0;
    watchWhileSet();
}

void refuseSaves(int error) {
    gFaults.refusal = error;
    watchWhileSet();
}

void clearSaveFaults() {
    gFaults = SaveFaults{};
    setSaveStepObserver(nullptr);
}
