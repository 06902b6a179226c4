#pragma once

// The error box: a platform message box captioned "ERROR!". It reports and returns, and the
// operation that reported goes on. Only the first 199 characters of the text are shown.
void ErrorBox(const char* text);

// Formats the message with the standard formatted-print rules first; arguments beyond the
// format's conversions are ignored.
void ErrorBoxFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The same box, then the orderly exit of the program. It does not return.
[[noreturn]] void FatalErrorBox(const char* text);
