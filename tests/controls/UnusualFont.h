#pragma once

#include <cstdint>

#include "graphics/Font.h"
#include "tests/graphics/Canvas.h"

// Puts a shared font into a state no control draws with, and back to the fonts' defaults when
// the test ends, so a test can see whether drawing put the font back as it found it.
class UnusualFont {
public:
    static constexpr uint16_t kText = 0x1111;
    static constexpr uint16_t kBack = 0xF81F;

    explicit UnusualFont(Font& font) : font(font) {
        font.transparent = false;
        font.textColour = kText;
        font.backColour = kBack;
    }

    ~UnusualFont() {
        font.transparent = true;
        font.textColour = 0xFFFF;
        font.backColour = 0x0000;
    }

    bool unchanged() const { return !font.transparent && font.textColour == kText && font.backColour == kBack; }

    // Opaque text would have left the background colour around its glyphs.
    static bool drewBackColour(const Canvas& canvas) {
        for (const auto& [x, y] : canvas.changed()) {
            if (canvas.at(x, y) == kBack) {
                return true;
            }
        }
        return false;
    }

    Font& font;
};
