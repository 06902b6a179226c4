/*
 * Widens a message to 16-bit characters in a fixed stack buffer and shows it in the platform's
 * message box; the formatted and fatal variants both go through the plain one.
 */
#include "foundation/ErrorBox.h"

#include <cstdarg>
#include <cstdio>

#include "platform/ExitProgram.h"
#include "platform/SystemMessageBox.h"

namespace {

constexpr int kShownCharacters = 199;

void showErrorText(const char* text) {
    // Each 8-bit character becomes one 16-bit character, as the platform box wants wide text.
    char16_t wide[kShownCharacters + 1];
    int n = 0;
    for (; n < kShownCharacters && text[n] != '\0'; ++n) {
        // Going through unsigned char keeps a byte such as 0xE9 at 0x00E9 where plain char is
        // signed.
        wide[n] = static_cast<unsigned char>(text[n]);
    }
    wide[n] = u'\0';
    MessageBoxW(wide, u"ERROR!", kMessageBoxExclamation);
}

}  // namespace

void ErrorBox(const char* text) {
    showErrorText(text != nullptr ? text : "");
}

void ErrorBoxFormat(const char* format, ...) {
    char scratch[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(scratch, sizeof scratch, format, arguments);
    va_end(arguments);
    ErrorBox(scratch);
}

void FatalErrorBox(const char* text) {
    ErrorBox(text);
    exitProgram(1);
}
