#pragma once

#include <cstdint>

#include "platform/Display.h"

// The key codes the game sees, the handheld's virtual-key codes, named once for every backend:
// each backend turns its own keys into these and the game compares with nothing else. A key
// with no code here is not sent at all.
namespace key {

constexpr int32_t backspace = 8;
constexpr int32_t tab = 9;
constexpr int32_t enter = 13;
constexpr int32_t space = 32;
constexpr int32_t pageUp = 33;
constexpr int32_t pageDown = 34;
constexpr int32_t left = 37;
constexpr int32_t up = 38;
constexpr int32_t right = 39;
constexpr int32_t down = 40;

// '0' to '9' and 'A' to 'Z' are their own character codes; the keypad's digits send the digits.
constexpr int32_t digit0 = 48;
constexpr int32_t letterA = 65;

constexpr int32_t digit(int32_t value) {
    return digit0 + value;
}

// An upper-case letter.
constexpr int32_t letter(char upper) {
    return letterA + (upper - 'A');
}

// F1 to F12 in order.
constexpr int32_t f1 = 112;
constexpr int32_t f2 = 113;
constexpr int32_t f3 = 114;
constexpr int32_t f4 = 115;
constexpr int32_t f5 = 116;
constexpr int32_t f6 = 117;
constexpr int32_t f10 = 121;
constexpr int32_t f11 = 122;
constexpr int32_t f12 = 123;

// The handheld's application button A. The desktop's Escape key sends it, so Escape keeps the
// button's meaning wherever a menu or a panel does not take it.
constexpr int32_t applicationA = 193;
constexpr int32_t escape = applicationA;

// The handheld's key that suspends at once; the desktop's Pause key sends it.
constexpr int32_t suspendAtOnce = 223;

}  // namespace key

// The device's arrows and application button A.
constexpr DefaultKeys kDeviceKeys{key::up, key::down, key::left, key::right, key::applicationA};
