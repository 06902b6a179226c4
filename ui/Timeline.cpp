/*
 * Plays queued overlays one at a time: the front one is opened once, stepped when due, and removed
 * when its step returns false, after which the next starts within the same call. The caller gets
 * back the tick to return at, so nothing here blocks.
 */
#include "ui/Timeline.h"

namespace {

bool hasCome(uint32_t now, uint32_t tick) {
    // Holds across the wrap: now 5 and tick 0xFFFFFFFB differ by 10, so the tick has come.
    return static_cast<int32_t>(now - tick) >= 0;
}

}  // namespace

void Timeline::add(std::unique_ptr<Overlay> overlay) {
    if (!stepping_) {
        items_.push_back(std::move(overlay));
        return;
    }
    // Counting up keeps the order of asking: with A in front and B waiting, A adding X then Y
    // gives A, X, Y, B.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(insertAt_), std::move(overlay));
    ++insertAt_;
}

bool Timeline::listens(uint32_t now) const {
    return !items_.empty() && frontOpen_ && items_.front()->listens(now);
}

bool Timeline::play(uint32_t now, uint32_t& due) {
    while (!items_.empty()) {
        // Refers to the overlay, not its slot in the deque, so insertions during a step leave it
        // valid.
        Overlay& front = *items_.front();
        // One that listens steps on every turn: what came may be its answer.
        if (frontOpen_ && !hasCome(now, frontDue_) && !front.listens(now)) {
            due = frontDue_;
            return false;
        }
        stepping_ = true;
        insertAt_ = 1;
        if (!frontOpen_) {
            frontOpen_ = true;
            front.open(now);
            // One that listens takes the messages that wait before its first step.
            if (front.listens(now)) {
                stepping_ = false;
                frontDue_ = now;
                due = now;
                return false;
            }
        }
        uint32_t next = now;
        bool goesOn = front.step(now, next);
        stepping_ = false;
        if (goesOn) {
            frontDue_ = next;
            due = next;
            return false;
        }
        items_.pop_front();
        frontOpen_ = false;
    }
    return true;
}

uint32_t Timeline::tickAfter(uint32_t now) const {
    uint32_t tick = now;
    for (const auto& item : items_) {
        tick += item->expectedMilliseconds();
    }
    return tick;
}

void Timeline::clear() {
    items_.clear();
    frontOpen_ = false;
}
