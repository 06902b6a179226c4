/*
 * Lends the rules one borrowed view pointer, so whoever sets it must keep that view alive
 * meanwhile.
 */
#include "rules/BoardEvents.h"

#include "foundation/ErrorBox.h"

namespace {

BoardEvents* gEvents = nullptr;

}  // namespace

void setBoardEvents(BoardEvents* events) {
    gEvents = events;
}

BoardEvents& boardEvents() {
    if (gEvents == nullptr) {
        FatalErrorBox("in BoardEvents: \nNo view was handed down.");
    }
    return *gEvents;
}
