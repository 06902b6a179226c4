/*
 * Builds each shared font in a function-local static, so the first request constructs it once,
 * even across threads, and later requests get the same object.
 */
#include "graphics/Font.h"
#include "graphics/FontGlyphs.h"

PlainFont::PlainFont() : Font(kPlainFontGlyphs) {}

BoldFont::BoldFont() : Font(kBoldFontGlyphs) {}

LargeFont::LargeFont() : Font(kLargeFontGlyphs) {}

// Made once and kept for the whole run.
Font& GetPlainFont() {
    static Font* font = new PlainFont();
    return *font;
}

Font& GetBoldFont() {
    static Font* font = new BoldFont();
    return *font;
}

Font& GetLargeFont() {
    static Font* font = new LargeFont();
    return *font;
}
