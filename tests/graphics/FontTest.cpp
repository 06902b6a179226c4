/*
 * Pins down the glyph tables of the plain, bold and large fonts. glyphFor gives an array with one
 * bit pattern a row, followed by the glyph's width, and the helpers width() and rows() read those
 * two parts. The parameterised tests run the same checks on each font with its own Metrics, while
 * the others fix text widths, sample bitmaps, the codes without a glyph, and the way the shared
 * fonts are created and coloured.
 */
#include "graphics/Font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/Text.h"

namespace {

int width(const Font& font, char code) {
    const int16_t* glyph = font.glyphFor(code);
    // The width sits right behind the rows, at index height. A code without a glyph gives -1,
    // which no expected width equals.
    return glyph != nullptr ? glyph[font.height] : -1;
}

// Needs a code that has a glyph, as the pointer is read without a null check.
std::vector<int> rows(const Font& font, char code) {
    const int16_t* glyph = font.glyphFor(code);
    return std::vector<int>(glyph, glyph + font.height);
}

struct Metrics {
    const char* name;
    Font& (*get)();
    int height, space, zero, one, otherDigits, a, m, w;
    std::vector<int> symbolWidths;  // codes 10 to 24
};

// Fifteen widths, the first for code 10: code 12 is at index 2 and is 7 wide. The plain and bold
// fonts use the same list because their symbols are the same.
const std::vector<int> kSmallSymbols = {7, 7, 7, 7, 9, 10, 3, 3, 6, 6, 7, 7, 8, 8, 10};

class FontMetrics : public testing::TestWithParam<Metrics> {};

TEST_P(FontMetrics, MatchTheTable) {
    const Metrics& m = GetParam();
    const Font& font = m.get();
    EXPECT_EQ(font.height, m.height);
    EXPECT_EQ(width(font, ' '), m.space);
    EXPECT_EQ(width(font, '0'), m.zero);
    EXPECT_EQ(width(font, '1'), m.one);
    for (char digit = '2'; digit <= '9'; ++digit) {
        EXPECT_EQ(width(font, digit), m.otherDigits) << digit;
    }
    EXPECT_EQ(width(font, 'A'), m.a);
    EXPECT_EQ(width(font, 'm'), m.m);
    EXPECT_EQ(width(font, 'W'), m.w);
    for (int code = 10; code <= 24; ++code) {
        EXPECT_EQ(width(font, static_cast<char>(code)), m.symbolWidths[code - 10]) << code;
    }
}

// Capitals and digits stand on the baseline with nothing below it (but the tail of Q); small
// letters end on the baseline unless they have descenders.
TEST_P(FontMetrics, GlyphsShareTheBaselineAndCapHeight) {
    const Metrics& m = GetParam();
    const Font& font = m.get();
    const int capTop = 1;
    // Rows count from 0 at the top. The 11-row fonts have two rows below the baseline, the 14-row
    // font three.
    const int baseline = font.height == 11 ? 8 : 10;
    // Q and the letters g, j, p, q and y are left out because they reach below the baseline.
    for (char c : std::string("ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789abcdefhiklmnorstuvwxz")) {
        std::vector<int> r = rows(font, c);
        EXPECT_NE(r[baseline], 0) << c;
        for (int below = baseline + 1; below < font.height; ++below) {
            EXPECT_EQ(r[below], 0) << c << " row " << below;
        }
        EXPECT_EQ(r[0], 0) << c;
    }
    // Only characters of full height are listed; a letter such as a or x starts lower, and i and t
    // are not held to this row.
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZbdfhkl0123456789")) {
        EXPECT_NE(rows(font, c)[capTop], 0) << c;
    }
    for (char c : std::string("gjpqy")) {
        EXPECT_NE(rows(font, c)[baseline + 1], 0) << c;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, FontMetrics,
    testing::Values(Metrics{"Plain", GetPlainFont, 11, 2, 5, 3, 5, 8, 11, 11, kSmallSymbols},
                    Metrics{"Bold", GetBoldFont, 11, 3, 6, 6, 6, 9, 12, 13, kSmallSymbols},
                    Metrics{"Large", GetLargeFont, 14, 3, 7, 6, 7, 10, 14, 13,
                            {9, 9, 9, 9, 9, 10, 4, 4, 8, 8, 7, 7, 8, 8, 10}}),
    [](const testing::TestParamInfo<Metrics>& info) { return std::string(info.param.name); });

// Widths the screens are laid out by. The menu bar's titles are 52 and 67 wide with their
// margin of 10, the widest entries make the dropdowns 119, 116 and 70 wide with the check
// column of 11, and the animation speed's ten boxes stand 12 apart from x 71.
struct WorkedWidth {
    Font& (*font)();
    const char* text;
    // Both limits are inclusive. Equal ones fix a width that the layout is computed from; 0 as the
    // least means that the text only has to fit beside the widest entry of its list.
    int32_t least, most;
};

TEST(Font, TextsMeasureTheWidthsTheScreensAreLaidOutBy) {
    // The sums behind the layout: titles are 42 + 10 = 52 and 57 + 10 = 67, and the dropdowns are
    // 98, 95 and 49, each with 11 for the check column and 10 more, giving 119, 116 and 70.
    const WorkedWidth kWidths[] = {
        {GetLargeFont, "Game", 42, 42},
        {GetLargeFont, "Options", 57, 57},
        {GetLargeFont, "Select Game...", 98, 98},
        {GetLargeFont, "New", 0, 98},
        {GetLargeFont, "Restart", 0, 98},
        {GetLargeFont, "Statistics...", 0, 98},
        {GetLargeFont, "Suspend", 0, 98},
        {GetLargeFont, "Exit", 0, 98},
        {GetLargeFont, "Appearance...", 95, 95},
        {GetLargeFont, "Autoplay", 0, 95},
        {GetLargeFont, "Sound", 0, 95},
        {GetLargeFont, "Rules...", 49, 49},
        {GetLargeFont, "Help...", 0, 49},
        {GetPlainFont, " ", 3, 3},
        {GetPlainFont, "11", 8, 8},
        {GetPlainFont, "slow", 25, 25},
        {GetPlainFont, "fast", 16, 25},
    };
    for (const WorkedWidth& w : kWidths) {
        int32_t measured = TWTextWidth(w.font(), w.text);
        EXPECT_GE(measured, w.least) << w.text;
        EXPECT_LE(measured, w.most) << w.text;
    }
}

TEST(Font, PlainSampleGlyphsAreBitForBit) {
    const Font& plain = GetPlainFont();
    // The lowest bit is the rightmost column. A is 8 wide, so 0x18 sets its two middle columns and
    // 0xE7 the feet on the baseline, row 8.
    EXPECT_EQ(rows(plain, 'A'), (std::vector<int>{0x00, 0x18, 0x18, 0x24, 0x24, 0x3C, 0x42, 0x42, 0xE7, 0x00, 0x00}));
    EXPECT_EQ(rows(plain, '1'), (std::vector<int>{0x0, 0x2, 0x6, 0x2, 0x2, 0x2, 0x2, 0x2, 0x7, 0x0, 0x0}));
    EXPECT_EQ(rows(plain, '\x0C'), (std::vector<int>{0x00, 0x00, 0x36, 0x7F, 0x7F, 0x7F, 0x3E, 0x1C, 0x08, 0x00, 0x00}));
    EXPECT_EQ(width(plain, '\x0C'), 7);
}

TEST(Font, PlainAndBoldShareTheirSymbols) {
    for (int code = 10; code <= 24; ++code) {
        char c = static_cast<char>(code);
        EXPECT_EQ(rows(GetPlainFont(), c), rows(GetBoldFont(), c)) << code;
    }
}

TEST(Font, CodesOutsideTheTablesHaveNoGlyph) {
    for (Font* font : {&GetPlainFont(), &GetBoldFont(), &GetLargeFont()}) {
        // Codes 9 and 25 lie just outside the symbols. Codes from 128 up turn negative where char
        // is signed, so glyphFor must not use them as an index unchecked.
        for (int code : std::vector<int>{1, 9, 25, 31, '{', '|', '}', 127, 128, 200, 255}) {
            EXPECT_EQ(font->glyphFor(static_cast<char>(code)), nullptr) << code;
        }
        // These are mostly the ends of the ranges that have glyphs. The tilde has one although the
        // three codes before it have none.
        for (int code : std::vector<int>{10, 24, 32, 64, 'A', 'Z', '[', '`', 'a', 'z', '~'}) {
            EXPECT_NE(font->glyphFor(static_cast<char>(code)), nullptr) << code;
        }
    }
}

// The sanitizer build reports any glyph array a destroyed font keeps.
TEST(Font, AFontReleasesItsGlyphs) {
    LargeFont font;
    EXPECT_EQ(font.height, 14);
    // Index 14 is the entry behind the 14 rows, the width.
    EXPECT_EQ(font.glyphFor('W')[14], 13);
}

// The default colours are read from the shared fonts, so a test in the same process that
// recoloured one would make this fail.
TEST(Font, EachFontIsMadeOnceWithWhiteTransparentText) {
    EXPECT_EQ(&GetLargeFont(), &GetLargeFont());
    for (Font* font : {&GetPlainFont(), &GetBoldFont(), &GetLargeFont()}) {
        EXPECT_EQ(font->textColour, 0xFFFF);
        EXPECT_EQ(font->backColour, 0x0000);
        EXPECT_TRUE(font->transparent);
    }
}

}  // namespace
