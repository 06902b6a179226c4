#pragma once

#include <cstdint>

constexpr uint32_t kMessageBoxPlain = 0x00;        // one OK button, no icon
constexpr uint32_t kMessageBoxExclamation = 0x30;  // the exclamation icon and one OK button

// The system's modal message box, without an owner window. It blocks until the user closes it.
void MessageBoxW(const char16_t* text, const char16_t* caption, uint32_t style);
