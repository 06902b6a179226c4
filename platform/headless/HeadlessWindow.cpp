/*
 * Feeds the message queue from a script kept sorted by time, in place of a real window. Each take
 * from the queue calls collect, which hands over at most one due message; a wait calls sleepUntil,
 * which moves the clock on so that the next message falls due. The source registers itself during
 * static initialisation, and resetWindow registers it again.
 */
#include <deque>
#include <iterator>

#include "platform/Clock.h"
#include "platform/Window.h"
#include "platform/WindowMessageQueue.h"
#include "platform/headless/Headless.h"

namespace headless::detail {

void advanceClockTo(uint32_t ticks);

}  // namespace headless::detail

namespace {

struct Scheduled {
    uint32_t at;
    WindowMessage message;
};

std::deque<Scheduled> gScript;
int gMinimized = 0;
int gRestored = 0;
bool gStandsForPage = false;

// Due from the exact tick onward; the signed difference stays right across the counter's wrap
// while the two times are less than 2^31 ticks apart.
bool isDue(uint32_t at) {
    return static_cast<int32_t>(GetTickCount() - at) >= 0;
}

// The script hands the queue one message at a time, once it is due.
class ScriptedMessages : public WindowMessageSource {
public:
    void collect() override {
        // Nothing leaves the script while a message is queued, so one posted directly comes out
        // before a scripted one that is due.
        if (!windowMessageQueued() && !gScript.empty() && isDue(gScript.front().at)) {
            WindowMessage next = gScript.front().message;
            gScript.pop_front();
            postWindowMessage(next.message, next.first, next.second);
        }
    }

    // The virtual clock goes straight to the next scripted message or to the deadline, so a wait
    // takes no real time and every message arrives at its own time.
    void sleepUntil(uint32_t deadline) override {
        uint32_t until = deadline;
        // With a deadline of 500, a message at 300 stops the clock at 300, while one at 500 or
        // later leaves it to run to the deadline.
        if (!gScript.empty() && static_cast<int32_t>(gScript.front().at - deadline) < 0) {
            until = gScript.front().at;
        }
        headless::detail::advanceClockTo(until);
    }
};

ScriptedMessages gScripted;
// The comma expression registers the source for its side effect; gScripted is defined above, so it
// is constructed first.
const bool gSourceSet = (setWindowMessageSource(&gScripted), true);

}  // namespace

bool anotherCopyIsRunning() {
    return false;
}

bool createGameWindow() {
    return true;
}

void minimizeGameWindow() {
    ++gMinimized;
}

void restoreGameWindow() {
    ++gRestored;
}

bool offersFullScreenKey() {
    return !gStandsForPage;
}

uint32_t doubleClickMilliseconds() {
    return 400;
}

bool offersPageButtons() {
    return gStandsForPage;
}

namespace headless {

void standForPage(bool page) {
    gStandsForPage = page;
}

void scheduleMessage(uint32_t at, uint32_t message, uint32_t first, uint32_t second) {
    auto place = gScript.end();
    // Steps back only past later times, so equal times keep their order: a new 20 added to 10, 20,
    // 30 lands just before the 30.
    while (place != gScript.begin() && static_cast<int32_t>(at - std::prev(place)->at) < 0) {
        --place;
    }
    gScript.insert(place, Scheduled{at, WindowMessage{message, first, second}});
}

void scheduleKeyDown(uint32_t at, int32_t code) {
    scheduleMessage(at, msg::keyDown, static_cast<uint32_t>(code), 0);
}

void scheduleKeyUp(uint32_t at, int32_t code) {
    scheduleMessage(at, msg::keyUp, static_cast<uint32_t>(code), 0);
}

void scheduleStylusDown(uint32_t at, int32_t x, int32_t y) {
    scheduleMessage(at, msg::leftButtonDown, 1, packPosition(x, y));
}

void scheduleStylusMove(uint32_t at, int32_t x, int32_t y) {
    scheduleMessage(at, msg::mouseMove, 1, packPosition(x, y));
}

void scheduleStylusUp(uint32_t at, int32_t x, int32_t y) {
    scheduleMessage(at, msg::leftButtonUp, 0, packPosition(x, y));
}

size_t scheduledMessages() {
    return gScript.size();
}

int minimizeCount() {
    return gMinimized;
}

int restoreCount() {
    return gRestored;
}

}  // namespace headless

namespace headless::detail {

void resetWindow() {
    gScript.clear();
    dropQueuedWindowMessages();
    setWindowMessageSource(&gScripted);
    gMinimized = 0;
    gRestored = 0;
    gStandsForPage = false;
}

}  // namespace headless::detail
