/*
 * Turns window messages into a numbered list of input events and plays queued overlays against the
 * clock. Playing pumps messages into the list while the timeline listens; the query methods then
 * search it from a serial the caller holds. Events are marked dropped, not erased, because their
 * place in the list is their number.
 */
#include "tests/support/ScriptedFrameHost.h"

#include <cstddef>

#include "platform/Clock.h"
#include "platform/Window.h"
#include "platform/WindowMessages.h"

ScriptedFrameHost::ScriptedFrameHost() {
    setFrameHost(this);
}

ScriptedFrameHost::~ScriptedFrameHost() {
    setFrameHost(nullptr);
}

void ScriptedFrameHost::queue(std::unique_ptr<Overlay> overlay) {
    timeline.add(std::move(overlay));
    if (playsAtOnce) {
        playQueued();
    }
}

uint32_t ScriptedFrameHost::tickAfterQueued() {
    return timeline.tickAfter(GetTickCount());
}

void ScriptedFrameHost::pumpMessages() {
    WindowMessage waiting{};
    while (takeWindowMessage(waiting)) {
        // The position is packed as y in the high 16 bits and x in the low: 0x00200010 is x 16, y
        // 32.
        Point at(static_cast<int32_t>(waiting.second & 0xFFFF), static_cast<int32_t>(waiting.second >> 16));
        if (waiting.message == msg::keyDown) {
            events.push_back({Event::Kind::key, static_cast<int32_t>(waiting.first & 0xFFFF), at});
        } else if (waiting.message == msg::leftButtonDown) {
            events.push_back({Event::Kind::press, 0, at});
        } else if (waiting.message == msg::leftButtonUp) {
            events.push_back({Event::Kind::release, 0, at});
        }
    }
}

void ScriptedFrameHost::playQueued() {
    for (;;) {
        if (timeline.listens(GetTickCount())) {
            pumpMessages();
        }
        uint32_t due = 0;
        if (timeline.play(GetTickCount(), due)) {
            return;
        }
        // A timeline that doesn't listen leaves messages in the window's queue, so the wait runs
        // to the due tick without looking for them.
        if (timeline.listens(GetTickCount())) {
            waitForMessageUntil(due);
        } else {
            Sleep(due - GetTickCount());
        }
    }
}

bool ScriptedFrameHost::takeKeyAfter(uint32_t serial, int32_t& code) {
    // Numbers start at 1 and indexes at 0, so serial 2 starts at index 2, the third event.
    for (std::size_t k = serial; k < events.size(); ++k) {
        if (events[k].kind == Event::Kind::key) {
            code = events[k].code;
            events[k].kind = Event::Kind::dropped;
            return true;
        }
    }
    return false;
}

bool ScriptedFrameHost::stylusAfter(uint32_t serial, uint32_t& at, bool& press, Point& where) {
    for (std::size_t k = serial; k < events.size(); ++k) {
        if (events[k].kind == Event::Kind::press || events[k].kind == Event::Kind::release) {
            // The event's own number; passed back as the serial, it makes the next search start
            // just past this event, which stays in the list.
            at = static_cast<uint32_t>(k + 1);
            press = events[k].kind == Event::Kind::press;
            where = events[k].at;
            return true;
        }
    }
    return false;
}

void ScriptedFrameHost::dropInputAfter(uint32_t serial) {
    for (std::size_t k = serial; k < events.size(); ++k) {
        events[k].kind = Event::Kind::dropped;
    }
}
