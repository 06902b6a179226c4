#pragma once

#include <cstdint>

// The window procedure's message codes and the packing of their parameters. Both backends
// deliver their events as these messages, so the game sees one kind of input.
namespace msg {

constexpr uint32_t create = 1;
constexpr uint32_t destroy = 2;
constexpr uint32_t size = 5;
constexpr uint32_t activate = 6;
constexpr uint32_t setFocus = 7;
constexpr uint32_t killFocus = 8;
constexpr uint32_t enable = 10;
constexpr uint32_t paint = 15;
constexpr uint32_t close = 16;
constexpr uint32_t quit = 18;
constexpr uint32_t settingChange = 26;
constexpr uint32_t cancelMode = 31;
constexpr uint32_t windowPositionChanged = 71;
constexpr uint32_t notify = 78;
constexpr uint32_t keyDown = 256;
constexpr uint32_t keyUp = 257;
constexpr uint32_t command = 273;
constexpr uint32_t systemCommand = 274;
constexpr uint32_t timer = 275;
constexpr uint32_t menuPopupInit = 279;
constexpr uint32_t mouseMove = 512;
constexpr uint32_t leftButtonDown = 513;
constexpr uint32_t leftButtonUp = 514;
constexpr uint32_t suspendRequest = 1023;

// Set in a stylus message's first parameter when a finger on a touch screen made it.
constexpr uint32_t byFinger = 0x10000;

// The state carried in the low 16 bits of an activation's first parameter.
constexpr uint32_t inactive = 0;
constexpr uint32_t active = 1;

}  // namespace msg

// Stylus positions travel as (y << 16) | x, each half an unsigned 16-bit number, so a position
// off the screen arrives as a large number.
constexpr uint32_t packPosition(int32_t x, int32_t y) {
    return (static_cast<uint32_t>(y & 0xFFFF) << 16) | static_cast<uint32_t>(x & 0xFFFF);
}

struct WindowMessage {
    uint32_t message;
    uint32_t first;
    uint32_t second;
};
