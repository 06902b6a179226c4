#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "foundation/Point.h"
#include "platform/Display.h"

// What the window procedure was handed: a key that went down, or the stylus pressed, moved
// or lifted at its own position. Each is numbered in the order it came.
enum class InputKind : uint8_t { key, press, move, release };

struct InputEvent {
    InputKind kind = InputKind::key;
    int32_t code = 0;  // a key's code
    int32_t x = 0;     // the stylus's position, each half as it came
    int32_t y = 0;
    uint32_t serial = 0;
    bool byFinger = false;  // a press a finger made on a touch screen
    uint32_t time = 0;      // the tick count when the window procedure was handed it
};

// The input gathered by the window procedure between frames. Keys and the stylus's events wait
// in one queue in the order they came, each with its own position, for the frame to take one by
// one; a box the frame loop plays reads from it what came after it opened. F3 and F4 are also
// kept as held, as they suspend only while down.
struct InputState {
    std::deque<InputEvent> events;
    uint32_t serial = 0;
    int32_t upKey = 0;
    int32_t downKey = 0;
    int32_t leftKey = 0;
    int32_t rightKey = 0;
    int32_t buttonAKey = 0;
    // F3 and F4 suspend when taken while still held.
    bool f4Held = false;
    bool f3Held = false;
};

// Beyond this many waiting events the oldest movement of the stylus makes room: a movement is
// only a position the next one replaces. Keys, presses and releases are never dropped.
constexpr std::size_t kInputRoom = 4096;

// Back to the initial values, with the key codes of the device's arrows and button A.
void resetInputState(InputState& input, const DefaultKeys& keys);

// Written by the window procedure. A key down waits in the queue; F3 and F4 are also held while
// down. True for the key that suspends at once: it waits for nothing, and the window procedure
// suspends.
bool inputKeyDown(InputState& input, uint32_t first);
void inputKeyUp(InputState& input, uint32_t first);
void inputStylusPress(InputState& input, uint32_t position, bool byFinger = false);
void inputStylusRelease(InputState& input, uint32_t position);
void inputStylusMove(InputState& input, uint32_t position);

// The serial of the last event that came.
uint32_t lastInputSerial(const InputState& input);

// The first waiting event, if it came no later than the given serial; the take removes it.
bool takeInputUpTo(InputState& input, uint32_t serial, InputEvent& event);

// Puts an event just taken back at the front, for a later frame.
void putInputBack(InputState& input, const InputEvent& event);

// The first waiting key that came after the given serial, as a box that opened then takes it;
// events before it wait on, the stylus's after it too.
bool takeKeyAfter(InputState& input, uint32_t serial, int32_t& code);

// Drops every event that came after the given serial: what came while a box was up, or while
// the frame's own work ran, never acts. A release among them stays, moved off the screen: it
// still ends a press the frame loop follows, and nothing takes it for a tap.
void dropInputAfter(InputState& input, uint32_t serial);

// The first press or release that came after the given serial, left waiting: a box that listens
// reads what came since it opened.
bool stylusAfter(const InputState& input, uint32_t serial, uint32_t& at, bool& press, Point& where);

// Whether the key is F3 or F4 and still held down.
bool isHeldSuspendKey(const InputState& input, int32_t code);

// The end of the frame's own work: what came during it is dropped; what is held, the pen and
// its position are kept.
void endFrameInput(InputState& input, uint32_t frameInput);
