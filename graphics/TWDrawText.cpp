/*
 * Measures the text to place its start, then moves a pen from glyph to glyph until the text or the
 * surface ends. The start is held at column 0 or later, so drawGlyph clips only the right side and
 * the rows above and below.
 */
#include <algorithm>

#include "foundation/ErrorBox.h"
#include "graphics/Font.h"
#include "graphics/Rows.h"
#include "graphics/Text.h"

namespace {

// One glyph and, for an opaque font, its gap column, clipped to the surface.
void drawGlyph(const Font& font, Surface& surface, int64_t x, int64_t y, const int16_t* glyph) {
    int32_t w = std::clamp<int32_t>(glyph[font.height], 0, 15);
    int32_t columns = font.transparent ? w : w + 1;
    int64_t firstRow = std::max<int64_t>(0, -y);
    int64_t endRow = std::min<int64_t>(font.height, surface.height - y);
    int64_t endColumn = std::min<int64_t>(columns, surface.width - x);
    for (int64_t r = firstRow; r < endRow; ++r) {
        uint16_t* row = rows::at(surface, static_cast<int32_t>(y + r)) + x;
        for (int32_t j = 0; j < endColumn; ++j) {
            // The leftmost column is the highest bit: with w = 5, column 0 tests bit 4 and column
            // 4 tests bit 0.
            if (j < w && ((glyph[r] >> (w - 1 - j)) & 1) != 0) {
                row[j] = font.textColour;
            } else if (!font.transparent) {
                row[j] = font.backColour;
            }
        }
    }
}

}  // namespace

void TWDrawText(const Font& font, Surface& surface, int32_t x, int32_t y, const char* text, TextAlign align) {
    if (text == nullptr) {
        return;
    }
    int64_t pen = x;
    int64_t width = TWTextWidth(font, text);
    if (align == 1) {
        // A centred text 21 columns wide starts 10 columns left of x.
        pen -= (width - 1) / 2;
    } else if (align == 2) {
        pen -= width;
    }
    // Text too long for its alignment starts at column 0 and loses its right end instead of its
    // beginning.
    pen = std::max<int64_t>(pen, 0);
    if (pen > surface.width) {
        // Nothing of the text could be seen, so nothing is drawn.
        ErrorBox("trying to write off of the screen");
        return;
    }
    if (!rows::drawable(surface)) {
        return;
    }
    for (const char* c = text; *c != '\0' && pen < surface.width; ++c) {
        const int16_t* glyph = font.glyphFor(*c);
        if (glyph == nullptr) {
            // A code without a glyph moves the pen one column and paints nothing, even in an
            // opaque font.
            pen += 1;
            continue;
        }
        drawGlyph(font, surface, pen, y, glyph);
        pen += glyph[font.height] + 1;
    }
}
