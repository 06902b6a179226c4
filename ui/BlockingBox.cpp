/*
 * Wraps a box's text to a fixed width and finds the bottom edge that fits its lines.
 */
#include "ui/BlockingBox.h"

#include "graphics/Font.h"
#include "graphics/Text.h"

namespace {

constexpr int32_t kWrapWidth = 150;
constexpr int32_t kLineGap = 3;
constexpr int32_t kOneLineBottom = 203;

}  // namespace

GVector<char*> wrapBoxText(std::string& copy, const Font& font) {
    return TWWrapText(copy.data(), kWrapWidth, font, 4);
}

int32_t boxBottom(const Font& font, int32_t lines) {
    // Three lines in a font 12 high give 15 * 2 + 203 = 233.
    return (font.height + kLineGap) * (lines - 1) + kOneLineBottom;
}
