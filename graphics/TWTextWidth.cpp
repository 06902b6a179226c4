/*
 * Sums glyph widths in 64 bits and clamps at INT32_MAX, so a very long text cannot overflow the
 * result.
 */
#include <algorithm>

#include "graphics/Font.h"
#include "graphics/Text.h"

int32_t TWTextWidth(const Font& font, const char* text) {
    if (text == nullptr) {
        return 0;
    }
    int64_t width = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (const int16_t* glyph = font.glyphFor(*c)) {
            width += glyph[font.height] + 1;
        }
    }
    return static_cast<int32_t>(std::min<int64_t>(width, INT32_MAX));
}
