/*
 * Keeps messages in order between a backend that posts them and a loop that takes them. Each take
 * first lets the source post what it has, then removes the oldest message.
 */
#include "platform/WindowMessageQueue.h"

#include <deque>

#include "platform/Clock.h"
#include "platform/Window.h"

namespace {

std::deque<WindowMessage> gQueued;
WindowMessageSource* gSource = nullptr;

// The signed difference holds across the tick count's wrap: deadline 5 at tick 0xFFFFFFFB leaves
// 10, so it has not passed.
bool hasPassed(uint32_t deadline) {
    return static_cast<int32_t>(deadline - GetTickCount()) <= 0;
}

}  // namespace

WindowMessageSource* setWindowMessageSource(WindowMessageSource* source) {
    WindowMessageSource* replaced = gSource;
    gSource = source;
    return replaced;
}

void postWindowMessage(uint32_t message, uint32_t first, uint32_t second) {
    gQueued.push_back(WindowMessage{message, first, second});
}

bool windowMessageQueued() {
    return !gQueued.empty();
}

void dropQueuedWindowMessages() {
    gQueued.clear();
}

bool takeWindowMessage(WindowMessage& out) {
    if (gSource != nullptr) {
        gSource->collect();
    }
    if (gQueued.empty()) {
        return false;
    }
    out = gQueued.front();
    gQueued.pop_front();
    return true;
}

void waitForMessageUntil(uint32_t deadline) {
    if (gSource != nullptr && gQueued.empty() && !hasPassed(deadline)) {
        gSource->sleepUntil(deadline);
    }
}
