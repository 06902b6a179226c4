#include <emscripten.h>

#include "platform/Window.h"
#include "platform/WindowMessageQueue.h"
#include "platform/web/WebKeys.h"
#include "platform/web/WebLoop.h"

namespace {

// What the page collected, as korvalis-page.js numbers it.
enum class PageEvent : int32_t { pressed = 1, released, moved, keyDown, keyUp, hidden, shown, comeForward };

// The page settles the one copy before main runs.
EM_JS(int, instanceHeld, (), { return Module.web.instanceHeld ? 1 : 0; });

EM_JS(int, openWindow, (), { return Module.web.openWindow() ? 1 : 0; });

// The kind, a key and a position, or 0 when nothing waits.
EM_JS(int32_t, takePageEvent, (int32_t* fields), {
    const event = Module.web.takeEvent();
    if (!event) {
        return 0;
    }
    HEAP32.set(event.slice(1), fields >> 2);
    return event[0];
});

EM_JS(int, pageEventsWaiting, (), { return Module.web.events.length > 0 ? 1 : 0; });

EM_JS(void, putAway, (), { Module.web.putAway(); });

EM_JS(void, bringBack, (), { Module.web.bringBack(); });

void postKey(uint32_t message, int32_t browserKey) {
    int32_t code = virtualKeyFor(browserKey);
    if (code != 0) {
        postWindowMessage(message, static_cast<uint32_t>(code), 0);
    }
}

// The page's visibility stands for the window's focus: a hidden page suspends and saves.
void translate(PageEvent kind, const int32_t* fields) {
    switch (kind) {
        case PageEvent::pressed:
            postWindowMessage(msg::leftButtonDown, fields[0] != 0 ? 1 | msg::byFinger : 1, packPosition(fields[1], fields[2]));
            break;
        case PageEvent::released:
            postWindowMessage(msg::leftButtonUp, 0, packPosition(fields[1], fields[2]));
            break;
        case PageEvent::moved:
            postWindowMessage(msg::mouseMove, 1, packPosition(fields[1], fields[2]));
            break;
        case PageEvent::keyDown:
            postKey(msg::keyDown, fields[0]);
            break;
        case PageEvent::keyUp:
            postKey(msg::keyUp, fields[0]);
            break;
        case PageEvent::hidden:
            postWindowMessage(msg::activate, msg::inactive, 0);
            postWindowMessage(msg::killFocus, 0, 0);
            break;
        case PageEvent::shown:
            postWindowMessage(msg::activate, msg::active, 0);
            postWindowMessage(msg::setFocus, 0, 0);
            break;
        case PageEvent::comeForward:
            restoreGameWindow();
            postWindowMessage(msg::activate, msg::active, 0);
            postWindowMessage(msg::setFocus, 0, 0);
            break;
    }
}

// What the page collected, one event at a time until one of them makes a message.
class PageMessages : public WindowMessageSource {
public:
    void collect() override {
        int32_t fields[3] = {0, 0, 0};
        while (!windowMessageQueued()) {
            int32_t kind = takePageEvent(fields);
            if (kind == 0) {
                return;
            }
            translate(static_cast<PageEvent>(kind), fields);
        }
    }

    // The page's events arrive only between the game's turns, so the loop never waits on the
    // page: the page brings the next turn forward for an event instead.
    void sleepUntil(uint32_t) override {}
};

PageMessages gPageMessages;
const bool gSourceSet = (setWindowMessageSource(&gPageMessages), true);

}  // namespace

bool pageMessageWaiting() {
    return windowMessageQueued() || pageEventsWaiting() != 0;
}

bool anotherCopyIsRunning() {
    return instanceHeld() == 0;
}

bool createGameWindow() {
    return openWindow() != 0;
}

// A page cannot minimise itself: it dims the last frame until a tap brings the game back.
void minimizeGameWindow() {
    putAway();
}

void restoreGameWindow() {
    bringBack();
}

bool offersFullScreenKey() {
    return false;
}

// A page is not told the system's setting.
uint32_t doubleClickMilliseconds() {
    return 400;
}

bool offersPageButtons() {
    return true;
}
