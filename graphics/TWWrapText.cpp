#include <cstring>

#include "graphics/Font.h"
#include "graphics/Text.h"

namespace {

int32_t byteWidth(const Font& font, char byte) {
    const int16_t* glyph = font.glyphFor(byte);
    return glyph != nullptr ? glyph[font.height] + 1 : 0;
}

}  // namespace

GVector<char*> TWWrapText(char* text, int32_t maxWidth, const Font& font, int32_t capacity) {
    GVector<char*> lines(capacity);
    if (text == nullptr || text[0] == '\0') {
        return lines;
    }
    const size_t length = std::strlen(text);
    size_t pos = 0;
    size_t lineStart = 0;
    size_t lastBreak = SIZE_MAX;  // No break seen yet: the first line starts at 0.
    while (true) {
        lines[lines.iSize] = text + lineStart;
        int64_t width = 0;
        while (pos < length) {
            char byte = text[pos];
            width += byteWidth(font, byte);
            if (byte == ' ' || byte == '\n') {
                lastBreak = pos;
            }
            ++pos;
            if (byte == '\n' || width >= maxWidth) {
                break;
            }
        }
        if (pos >= length) {
            return lines;
        }
        // A word longer than the limit has no break in its line: it is split where the width
        // was reached, and the byte that reached it gives way to the line's end. A space or
        // newline right after the split only separates, so the next line starts after it.
        bool split = lastBreak == SIZE_MAX || lastBreak < lineStart;
        if (split) {
            lastBreak = pos - 1;
        }
        text[lastBreak] = '\0';
        pos = lastBreak + 1;
        if (split && pos < length && (text[pos] == ' ' || text[pos] == '\n')) {
            lastBreak = pos++;
        }
        lineStart = pos;
        if (pos >= length) {
            return lines;
        }
    }
}
