#include "rules/SessionEvents.h"

#include "foundation/ErrorBox.h"

namespace {

SessionEvents* gSession = nullptr;

}  // namespace

void setSessionEvents(SessionEvents* session) {
    gSession = session;
}

SessionEvents& sessionEvents() {
    if (gSession == nullptr) {
        FatalErrorBox("in SessionEvents: \nNo session was handed down.");
    }
    return *gSession;
}
