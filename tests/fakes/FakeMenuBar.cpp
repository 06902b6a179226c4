/*
 * Logs the menu bar's stylus and draw calls in the log shared with the recording view, so their
 * order relative to the view's calls can be checked; anyOpen answers without logging.
 */
#include "tests/fakes/FakeMenuBar.h"

#include "tests/fakes/FakeView.h"

namespace fake {

bool RecordingMenuBar::stylusDown(Point point) {
    record("menuBar.stylusDown" + at(point));
    return false;
}

bool RecordingMenuBar::stylusMove(Point point) {
    record("menuBar.stylusMove" + at(point));
    return false;
}

bool RecordingMenuBar::stylusUp(Point point) {
    record("menuBar.stylusUp" + at(point));
    return controls().menuTakesRelease;
}

bool RecordingMenuBar::anyOpen() const {
    return controls().menuOpen;
}

void RecordingMenuBar::draw(Surface&) {
    record("menuBar.draw");
}

}  // namespace fake
