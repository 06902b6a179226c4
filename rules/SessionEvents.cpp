/*
 * Holds the one session that the rules reach through sessionEvents(), which checks for null on
 * each call before giving out a reference.
 */
#include "rules/SessionEvents.h"

#include "foundation/ErrorBox.h"
#include "foundation/HandedDown.h"

namespace {

HandedDown<SessionEvents> gSession;

}  // namespace

SessionEvents::~SessionEvents() {
    gSession.takeBack(this);
}

void setSessionEvents(SessionEvents* session) {
    gSession.handDown(session);
}

SessionEvents& sessionEvents() {
    if (gSession.get() == nullptr) {
        FatalErrorBox("in SessionEvents: \nNo session was handed down.");
    }
    return *gSession.get();
}
