/*
 * Queues key and stylus events between frames and hands them out by serial number. The
 * inputKeyDown and inputStylus calls append through one helper, which makes room, splits the
 * packed position and stamps the next serial with the tick count. Readers compare serials, so a
 * frame or a box acts only on what came before or after a moment it noted with lastInputSerial.
 * The queue stays in serial order, and the searches rely on that.
 */
#include "app/InputState.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/KeyCodes.h"

namespace {

// A release moved here is off the screen to every reader, as one the stylus made there.
constexpr int32_t kOffScreen = 0xFFFF;

int32_t keyCode(uint32_t first) {
    // Sign-extends the low 16 bits, so 0xFFFF becomes -1, the same widening the reset gives the
    // device's key codes; otherwise the two would not compare equal.
    return static_cast<int16_t>(first & 0xFFFF);
}

int32_t positionX(uint32_t position) {
    // The halves are not sign-extended: 0x00200010 gives x 16 and y 32, while a half of 0xFFFF
    // reads as 65535, never as -1.
    return static_cast<int32_t>(position & 0xFFFF);
}

int32_t positionY(uint32_t position) {
    return static_cast<int32_t>(position >> 16);
}

bool cameAfter(const InputEvent& event, uint32_t serial) {
    // The signed difference survives the counter's wrap: serial 2 against 0xFFFFFFFE gives 4, so
    // it counts as later. An event with the given serial itself is not after it.
    return static_cast<int32_t>(event.serial - serial) > 0;
}

// Full, the oldest movement makes room; with none waiting the queue grows, as what remains
// is what the player pressed.
void makeRoom(std::deque<InputEvent>& events) {
    if (events.size() < kInputRoom) {
        return;
    }
    auto oldestMove =
        std::find_if(events.begin(), events.end(), [](const InputEvent& e) { return e.kind == InputKind::move; });
    if (oldestMove != events.end()) {
        events.erase(oldestMove);
    }
}

void queueInput(InputState& input, InputKind kind, int32_t code, uint32_t position) {
    makeRoom(input.events);
    // The serial is raised before it is stored, so the first event after a reset has 1 and a
    // reader passing 0 sees them all.
    input.events.push_back(
        InputEvent{kind, code, positionX(position), positionY(position), ++input.serial, false, GetTickCount()});
}

}  // namespace

void resetInputState(InputState& input, const DefaultKeys& keys) {
    input = InputState{};
    // The key list holds 16-bit codes, widened as signed numbers.
    input.upKey = static_cast<int16_t>(keys.up);
    input.downKey = static_cast<int16_t>(keys.down);
    input.leftKey = static_cast<int16_t>(keys.left);
    input.rightKey = static_cast<int16_t>(keys.right);
    input.buttonAKey = static_cast<int16_t>(keys.buttonA);
}

bool inputKeyDown(InputState& input, uint32_t first) {
    int32_t code = keyCode(first);
    if (code == key::f4) {
        input.f4Held = true;
    }
    if (code == key::f3) {
        input.f3Held = true;
    }
    if (code == key::suspendAtOnce) {
        return true;
    }
    queueInput(input, InputKind::key, code, 0);
    return false;
}

void inputKeyUp(InputState& input, uint32_t first) {
    int32_t code = keyCode(first);
    if (code == key::f4) {
        input.f4Held = false;
    }
    if (code == key::f3) {
        input.f3Held = false;
    }
}

void inputStylusPress(InputState& input, uint32_t position, bool byFinger) {
    queueInput(input, InputKind::press, 0, position);
    // The event just queued is at the back, as room is made before the append.
    input.events.back().byFinger = byFinger;
}

void inputStylusRelease(InputState& input, uint32_t position) {
    queueInput(input, InputKind::release, 0, position);
}

void inputStylusMove(InputState& input, uint32_t position) {
    queueInput(input, InputKind::move, 0, position);
}

uint32_t lastInputSerial(const InputState& input) {
    return input.serial;
}

bool takeInputUpTo(InputState& input, uint32_t serial, InputEvent& event) {
    std::deque<InputEvent>& events = input.events;
    // Looking at the front is enough: if it came too late, so did those behind it.
    if (events.empty() || cameAfter(events.front(), serial)) {
        return false;
    }
    event = events.front();
    events.pop_front();
    return true;
}

void putInputBack(InputState& input, const InputEvent& event) {
    // The event keeps its old serial, so only the one last taken from the front may return, or the
    // order breaks.
    input.events.push_front(event);
}

bool takeKeyAfter(InputState& input, uint32_t serial, int32_t& code) {
    std::deque<InputEvent>& events = input.events;
    auto found = std::find_if(events.begin(), events.end(), [serial](const InputEvent& e) {
        return e.kind == InputKind::key && cameAfter(e, serial);
    });
    if (found == events.end()) {
        return false;
    }
    code = found->code;
    events.erase(found);
    return true;
}

void dropInputAfter(InputState& input, uint32_t serial) {
    std::deque<InputEvent>& events = input.events;
    auto first = std::find_if(events.begin(), events.end(), [serial](const InputEvent& e) { return cameAfter(e, serial); });
    auto release = std::find_if(first, events.end(), [](const InputEvent& e) { return e.kind == InputKind::release; });
    // Copied before the erase, which invalidates the iterator. With press 5, release 6 and key 7
    // waiting, dropping after 4 leaves only release 6, at 65535, 65535.
    InputEvent kept = release != events.end() ? *release : InputEvent{};
    bool keepRelease = release != events.end();
    events.erase(first, events.end());
    if (keepRelease) {
        kept.x = kOffScreen;
        kept.y = kOffScreen;
        events.push_back(kept);
    }
}

bool stylusAfter(const InputState& input, uint32_t serial, uint32_t& at, bool& press, Point& where) {
    const std::deque<InputEvent>& events = input.events;
    auto found = std::find_if(events.begin(), events.end(), [serial](const InputEvent& e) {
        return (e.kind == InputKind::press || e.kind == InputKind::release) && cameAfter(e, serial);
    });
    if (found == events.end()) {
        return false;
    }
    at = found->serial;
    press = found->kind == InputKind::press;
    where = Point(found->x, found->y);
    return true;
}

bool isHeldSuspendKey(const InputState& input, int32_t code) {
    return (code == key::f4 && input.f4Held) || (code == key::f3 && input.f3Held);
}

void endFrameInput(InputState& input, uint32_t frameInput) {
    dropInputAfter(input, frameInput);
}
