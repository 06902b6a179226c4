/*
 * Draws short texts onto small canvases and reads the changed pixels back, to fix where TWDrawText
 * puts each glyph, its gap and its background. Most tests use a private plain font in which "1" is
 * 3 wide and takes 4 with its gap, so the expected positions can be worked out by hand.
 * TWTextWidth supplies the measure that alignment rests on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/Font.h"
#include "graphics/Text.h"
#include "platform/headless/Headless.h"
#include "tests/graphics/Canvas.h"

namespace {

using Picture = std::vector<std::string>;

constexpr uint16_t kInk = 0x0000;
constexpr uint16_t kPaper = 0xFFE0;

// The plain font in black; opaque on yellow when asked. A font of these tests' own, so the
// colours they set never reach the shared font that other tests read.
Font& plain(bool opaque = false) {
    // One object serves all calls, and each call sets its colours and mode again, so an opaque
    // test leaves nothing behind for a transparent one.
    static PlainFont font;
    font.textColour = kInk;
    font.backColour = kPaper;
    font.transparent = !opaque;
    return font;
}

// The leftmost column the text changed.
int firstColumn(const Canvas& canvas) {
    // Starting from the width means that a canvas without changes gives a column just past its
    // right edge.
    int first = canvas.surface.width;
    for (const auto& [x, y] : canvas.changed()) {
        first = std::min(first, x);
    }
    return first;
}

TEST(TWTextWidth, CountsEachGlyphWithItsGap) {
    const Font& font = GetPlainFont();
    EXPECT_EQ(TWTextWidth(font, ""), 0);
    EXPECT_EQ(TWTextWidth(font, " "), 3);
    EXPECT_EQ(TWTextWidth(font, "11"), 8);
    // Only A counts, 8 + 1 = 9. Bytes without a glyph add nothing here, though drawing moves the
    // pen one pixel for them.
    EXPECT_EQ(TWTextWidth(font, "A|\x7F\x80"), 9);
    EXPECT_EQ(TWTextWidth(font, nullptr), 0);
}

TEST(TWDrawText, TransparentTextSetsOnlyTheGlyphBits) {
    Canvas canvas(10, 11);
    TWDrawText(plain(), canvas.surface, 1, 0, "1", 0);
    EXPECT_EQ(canvas.picture({{kInk, '#'}}), (Picture{"..........", "..#.......", ".##.......", "..#.......",
                                                      "..#.......", "..#.......", "..#.......", "..#.......",
                                                      ".###......", "..........", ".........."}));
}

TEST(TWDrawText, OpaqueTextFillsEachGlyphAndItsGap) {
    Canvas canvas(12, 12);
    TWDrawText(plain(true), canvas.surface, 1, 0, "11", 0);
    for (const auto& [x, y] : canvas.changed()) {
        EXPECT_TRUE(x >= 1 && x <= 8 && y <= 10) << x << ", " << y;
    }
    // Two glyphs of 3 + 1 columns and 11 rows make 88 pixels. Ink and paper both differ from the
    // canvas background, so both are counted.
    EXPECT_EQ(canvas.changed().size(), 8u * 11u);
    EXPECT_EQ(canvas.at(4, 5), kPaper);  // the gap after the first glyph
}

TEST(TWDrawText, AlignmentPlacesTheStartOfTheText) {
    struct Case {
        int x;
        TextAlign align;
        int start;
    };
    // "11" is 8 wide: centred it starts (8 - 1) / 2 = 3 left of x, right-aligned 8 left of it.
    for (Case c : {Case{20, 0, 20}, Case{20, 1, 17}, Case{20, 2, 12}, Case{2, 2, 0}, Case{3, 1, 0}}) {
        Canvas canvas(40, 11);
        TWDrawText(plain(), canvas.surface, c.x, 0, "11", c.align);
        // The foot of "1" fills its full width, so the first changed column is the start of the
        // text. Right-aligned at 2 it would start at -6 and is moved to 0.
        EXPECT_EQ(firstColumn(canvas), c.start) << c.x << " align " << c.align;
    }
}

TEST(TWDrawText, RightAlignedTextEndsWithItsGapJustLeftOfX) {
    Canvas canvas(40, 11);
    TWDrawText(plain(true), canvas.surface, 30, 0, "11", 2);
    // The text covers columns 22 to 29: 30 - 8 = 22, and the last one is the gap.
    EXPECT_EQ(canvas.at(29, 0), kPaper);
    EXPECT_EQ(canvas.at(30, 0), Canvas::kBackground);
    EXPECT_EQ(canvas.at(22, 0), kPaper);
    EXPECT_EQ(canvas.at(21, 0), Canvas::kBackground);
}

TEST(TWDrawText, AStartBeyondTheRightEdgeIsReported) {
    Canvas canvas(20, 11);
    // A start equal to the width draws nothing and is silent; one pixel further brings the
    // message.
    TWDrawText(plain(), canvas.surface, 20, 0, "1", 0);
    EXPECT_TRUE(headless::messageBoxTexts().empty());
    TWDrawText(plain(), canvas.surface, 21, 0, "1", 0);
    EXPECT_EQ(headless::messageBoxTexts(), std::vector<std::string>{"trying to write off of the screen"});
    EXPECT_TRUE(canvas.changed().empty());
}

TEST(TWDrawText, BytesWithoutAGlyphMoveThePenOnePixel) {
    Canvas apart(30, 11);
    Canvas together(30, 11);
    TWDrawText(plain(), apart.surface, 0, 0, "1|1", 0);
    TWDrawText(plain(), together.surface, 0, 0, "1", 0);
    // The first glyph takes 3 + 1 columns and the bar one, so the second starts at 5.
    TWDrawText(plain(), together.surface, 5, 0, "1", 0);
    EXPECT_EQ(apart.changed(), together.changed());
}

TEST(TWDrawText, ANewlineIsDrawnAsAClub) {
    Canvas newline(10, 11);
    Canvas club(10, 11);
    // Code 10 has a symbol glyph in the font, so the byte leaves ink.
    TWDrawText(plain(), newline.surface, 0, 0, "\n", 0);
    TWDrawText(plain(), club.surface, 0, 0, "\x0A", 0);
    EXPECT_FALSE(newline.changed().empty());
    EXPECT_EQ(newline.changed(), club.changed());
}

TEST(TWDrawText, GlyphPixelsBeyondAnyEdgeAreNotWritten) {
    Canvas canvas(10, 6);
    TWDrawText(plain(true), canvas.surface, 6, -4, "WWW", 0);
    TWDrawText(plain(true), canvas.surface, 0, 3, "mmm", 0);
    // From y = -13 only the last of the 14 rows is on the canvas, and from x = 9 only one column.
    TWDrawText(GetLargeFont(), canvas.surface, 9, -13, "W", 0);
    // Multiplied by the width of 10 this y does not fit 32 bits, so a row has to be rejected
    // before an index is made from it.
    TWDrawText(GetLargeFont(), canvas.surface, 0, 2'000'000'000, "W", 0);
    TWDrawText(GetLargeFont(), canvas.surface, 0, -2'000'000'000, "W", 0);
    EXPECT_EQ(canvas.at(9, 0), kPaper);
    EXPECT_EQ(canvas.at(0, 5), kPaper);
    EXPECT_TRUE(headless::messageBoxTexts().empty());
}

}  // namespace
