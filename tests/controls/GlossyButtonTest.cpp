/*
 * Draws glossy buttons and checks them column by column against colour ramps. Each test builds a
 * Drawn, which paints one button and keeps the canvas, then compares a column with entries picked
 * from the grey ramps by ramp() and upTo(). The outer ramp colours the rim, the inner one the
 * middle, and a one-pixel border lies between them. One test checks the tinting arithmetic by
 * itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls/GlossyButton.h"
#include "controls/GlossyRamps.h"
#include "graphics/Font.h"
#include "tests/graphics/Canvas.h"

namespace {

constexpr int32_t kX = 3;
constexpr int32_t kY = 2;

struct Drawn {
    // The button lives only inside the constructor; the canvas is what the tests read. The canvas
    // leaves 24 rows below the box, since the glosses of a low button run past its lower edge.
    Drawn(int32_t width, int32_t height, uint16_t face, bool pressed = false) : canvas(width + 8, height + 26) {
        GlossyButton button(width, height, "", kX, kY, &GetLargeFont(), 2, face, 0xFFFF, 0x4208, 0x0000);
        button.setPressed(pressed);
        button.draw(canvas.surface);
    }

    // Rows first to last of one column.
    std::vector<uint16_t> column(int32_t x, int32_t first, int32_t last) const {
        std::vector<uint16_t> values;
        for (int32_t y = first; y <= last; ++y) {
            values.push_back(canvas.at(x, y));
        }
        return values;
    }

    Canvas canvas;
};

std::vector<uint16_t> ramp(const uint16_t* values, std::vector<int> indexes) {
    std::vector<uint16_t> picked;
    for (int k : indexes) {
        // Indexes are not checked. The tests use 0 to 19 of the outer ramp and 0 to 13 of the
        // inner one.
        picked.push_back(values[k]);
    }
    return picked;
}

std::vector<int> upTo(int count) {
    std::vector<int> indexes;
    for (int k = 0; k < count; ++k) {
        indexes.push_back(k);
    }
    return indexes;
}

const GlossyRamps grey = GlossyRampsFor(0xE71C);

TEST(GlossyButton, A60By20ButtonHasNoBandAndItsBorderTwoPixelsIn) {
    Drawn drawn(60, 20, 0xE71C);
    EXPECT_EQ(drawn.column(kX, kY, kY + 19), ramp(grey.outer, upTo(20)));
    EXPECT_EQ(drawn.column(kX + 59, kY, kY + 19), ramp(grey.outer, upTo(20)));
    EXPECT_EQ(drawn.canvas.at(kX + 60, kY), Canvas::kBackground);
    EXPECT_EQ(drawn.canvas.at(kX, kY + 20), Canvas::kBackground);

    EXPECT_EQ(drawn.canvas.at(kX + 30, kY + 2), 0xE73C);
    EXPECT_EQ(drawn.canvas.at(kX + 30, kY + 17), 0x8C51);
    EXPECT_EQ(drawn.column(kX + 2, kY + 2, kY + 17), std::vector<uint16_t>(16, 0x8410));
    EXPECT_EQ(drawn.column(kX + 57, kY + 2, kY + 17), std::vector<uint16_t>(16, 0xFFFF));

    // From top to bottom the middle column is 2 outer rows, 1 border row, 14 inner rows, 1 border
    // row and 2 outer rows, 20 in all.
    std::vector<uint16_t> middle = ramp(grey.outer, {0, 1});
    middle.push_back(0xE73C);
    for (uint16_t v : ramp(grey.inner, upTo(14))) {
        middle.push_back(v);
    }
    middle.push_back(0x8C51);
    middle.push_back(grey.outer[18]);
    middle.push_back(grey.outer[19]);
    EXPECT_EQ(drawn.column(kX + 30, kY, kY + 19), middle);
    EXPECT_EQ(drawn.column(kX + 3, kY + 3, kY + 16), drawn.column(kX + 56, kY + 3, kY + 16));
}

// The extra height goes into one repeated entry of each ramp. At 25 rows that is 25 - 20 + 1 = 6
// rows: outer entry 10 fills rows 10 to 15, and inner entry 7 fills six of the 19 rows between the
// borders.
TEST(GlossyButton, A25By25ButtonStretchesBothGlossesWithASixRowBand) {
    Drawn drawn(25, 25, 0xE71C);
    EXPECT_EQ(drawn.column(kX, kY, kY + 24),
              ramp(grey.outer, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                19}));
    EXPECT_EQ(drawn.column(kX + 12, kY + 3, kY + 21),
              ramp(grey.inner, {0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(drawn.canvas.at(kX + 12, kY + 22), 0x8C51);
    EXPECT_EQ(drawn.canvas.at(kX, kY + 25), Canvas::kBackground);
}

// At 16 rows high the outer gloss still takes 20 rows, four of them below the box. The inner gloss
// also covers row 13, where the lower border (height - 3) would show, while the left border stays
// visible there.
TEST(GlossyButton, BothGlossesRunTheirWholeLengthEvenOnALowerButton) {
    Drawn drawn(14, 16, 0xE71C);
    EXPECT_EQ(drawn.column(kX, kY, kY + 19), ramp(grey.outer, upTo(20)));
    EXPECT_EQ(drawn.column(kX + 7, kY + 3, kY + 16), ramp(grey.inner, upTo(14)));
    EXPECT_EQ(drawn.canvas.at(kX + 2, kY + 13), 0x8410);
}

// Only the horizontal border lines swap colours; the left one keeps 0x8410 whether pressed or not.
TEST(GlossyButton, APressedButtonTurnsItsGlossesAndBorderUpsideDown) {
    Drawn drawn(60, 20, 0xE71C, true);
    EXPECT_EQ(drawn.column(kX, kY, kY + 19),
              ramp(grey.outer, {19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(drawn.canvas.at(kX + 30, kY + 2), 0x8C51);
    EXPECT_EQ(drawn.canvas.at(kX + 30, kY + 17), 0xE73C);
    EXPECT_EQ(drawn.canvas.at(kX + 30, kY + 3), grey.inner[13]);
    EXPECT_EQ(drawn.canvas.at(kX + 30, kY + 16), grey.inner[0]);
    EXPECT_EQ(drawn.canvas.at(kX + 2, kY + 10), 0x8410);
}

// These colours cannot come from tinting: scaling 0x07E0 leaves red and blue at zero, yet 0x77AE
// has both.
TEST(GlossyButton, TheGreenFaceHasItsOwnRamps) {
    Drawn drawn(60, 20, 0x07E0);
    EXPECT_EQ(drawn.column(kX, kY, kY + 4), (std::vector<uint16_t>{0x77AE, 0x77AE, 0x77AE, 0x77AE, 0x6F2D}));
    EXPECT_EQ(drawn.canvas.at(kX + 30, kY + 2), 0x3F27);
    EXPECT_EQ(drawn.canvas.at(kX + 30, kY + 17), 0x1C43);
    EXPECT_EQ(drawn.canvas.at(kX + 2, kY + 10), 0x0400);
    EXPECT_EQ(drawn.canvas.at(kX + 57, kY + 10), 0x87EF);
    EXPECT_EQ(drawn.column(kX + 30, kY + 3, kY + 5), (std::vector<uint16_t>{0x47C8, 0x47E8, 0x3FE7}));
    EXPECT_EQ(drawn.canvas.at(kX + 30, kY + 16), 0x0640);
}

// Each channel becomes channel x level / 256, rounded down. For 0xF800 at level 240, red is 31 x
// 240 / 256 = 29, giving 0xE800. The level never reaches 256, so even white on white darkens to
// 0xF7BE.
TEST(GlossyRamps, OtherFacesScaleTheFaceByTheGreyLevel) {
    struct Case {
        uint16_t face;
        uint16_t grey;
        uint16_t tinted;
    };
    // Level of 0xF7BE is 30 x 8 = 240, of 0xE73C 28 x 8 = 224, of 0xFFFF 248.
    for (const Case& c : {Case{0xF800, 0xF7BE, 0xE800}, Case{0x001F, 0xF7BE, 0x001D}, Case{0x0400, 0xF7BE, 0x03C0},
                          Case{0xFFFF, 0xF7BE, 0xEF7D}, Case{0xF800, 0xE73C, 0xD800}, Case{0xFFFF, 0xFFFF, 0xF7BE},
                          Case{0x1234, 0x0000, 0x0000}}) {
        EXPECT_EQ(TintedGrey(c.face, c.grey), c.tinted) << std::hex << c.face << " " << c.grey;
    }
}

// The three ramps are the outer, the border and the inner one, and each is read at least once
// here.
TEST(GlossyButton, AnyOtherFaceTintsAllThreeGreyRamps) {
    Drawn drawn(60, 20, 0xF800);
    EXPECT_EQ(drawn.canvas.at(kX, kY), 0xE800);
    EXPECT_EQ(drawn.canvas.at(kX + 30, kY + 2), 0xD800);
    EXPECT_EQ(drawn.canvas.at(kX + 2, kY + 10), TintedGrey(0xF800, 0x8410));
    EXPECT_EQ(drawn.canvas.at(kX + 57, kY + 10), TintedGrey(0xF800, 0xFFFF));
    EXPECT_EQ(drawn.canvas.at(kX + 30, kY + 16), TintedGrey(0xF800, 0xCE59));
}

}  // namespace
