/*
 * Rounded rectangles are compared with pictures for several radii, then tried with arguments the
 * function must refuse and with shapes lower than their corners need. Refusal means one message
 * box and an untouched surface, which the headless platform and the canvas let the tests observe.
 * Unlike the plain rectangle, this one neither clamps to the surface nor accepts reversed corners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/Primitives.h"
#include "platform/headless/Headless.h"
#include "tests/graphics/Canvas.h"

namespace {

using Picture = std::vector<std::string>;
using Texts = std::vector<std::string>;

constexpr uint16_t kEdge = 0x0000;
constexpr uint16_t kFill = 0x07E0;

Picture draw(int width, int height, int x0, int y0, int x1, int y1, int radius, RectMode mode) {
    Canvas canvas(width, height);
    TWRoundRectangle(canvas.surface, x0, y0, x1, y1, radius, mode, kEdge, kFill);
    return canvas.picture({{kEdge, 'E'}, {kFill, 'F'}});
}

TEST(TWRoundRectangle, RadiusOneIsAPlainBorderedRectangle) {
    EXPECT_EQ(draw(5, 4, 0, 0, 4, 3, 1, 2), (Picture{"EEEEE", "EFFFE", "EFFFE", "EEEEE"}));
}

TEST(TWRoundRectangle, RadiusTwoLeavesOutOnlyTheFourCornerPixels) {
    EXPECT_EQ(draw(5, 5, 0, 0, 4, 4, 2, 2), (Picture{".EEE.", "EFFFE", "EFFFE", "EFFFE", ".EEE."}));
    EXPECT_EQ(draw(5, 5, 0, 0, 4, 4, 2, 0), (Picture{".FFF.", "FFFFF", "FFFFF", "FFFFF", ".FFF."}));
}

TEST(TWRoundRectangle, RadiusZeroTurnsTheTopAndBottomIntoSideRows) {
    // Radius 0 has no border row at the top or bottom: each of the three rows has edge pixels only
    // at its two ends.
    EXPECT_EQ(draw(4, 3, 0, 0, 3, 2, 0, 2), (Picture{"EFFE", "EFFE", "EFFE"}));
}

TEST(TWRoundRectangle, RadiusSevenFollowsTheCornerTableInOutline) {
    // From the top, the seven corner rows start 5, 3, 2, 1, 1, 0 and 0 pixels in. The second row
    // has two edge pixels, columns 3 and 4, so that it meets the run starting at column 5 above it
    // without a gap.
    EXPECT_EQ(draw(16, 16, 0, 0, 15, 15, 7, 1), (Picture{
                                                     ".....EEEEEE.....",
                                                     "...EE......EE...",
                                                     "..E..........E..",
                                                     ".E............E.",
                                                     ".E............E.",
                                                     "E..............E",
                                                     "E..............E",
                                                     "E..............E",
                                                     "E..............E",
                                                     "E..............E",
                                                     "E..............E",
                                                     ".E............E.",
                                                     ".E............E.",
                                                     "..E..........E..",
                                                     "...EE......EE...",
                                                     ".....EEEEEE.....",
                                                 }));
}

TEST(TWRoundRectangle, OutlineLeavesTheInteriorAlone) {
    Canvas canvas(8, 8);
    canvas.set(3, 3, 0x5555);
    TWRoundRectangle(canvas.surface, 0, 0, 7, 7, 3, 1, kEdge, kFill);
    EXPECT_EQ(canvas.at(3, 3), 0x5555);
    EXPECT_EQ(canvas.at(4, 5), Canvas::kBackground);
}

TEST(TWRoundRectangle, BadParametersAreReportedAndNothingIsDrawn) {
    struct Bad {
        int x0, y0, x1, y1, radius;
    };
    // Each case breaks one rule: radius above 7, no width, right edge at 240, top above 0, bottom
    // at 320, reversed x, no height, negative radius, and a width too small for the radius. In the
    // last, x1 - x0 is 5 but two radii need 6; radius 2 with a difference of 4 is accepted above.
    const Bad cases[] = {{0, 0, 239, 40, 8},  {10, 0, 10, 40, 0}, {200, 0, 240, 40, 2}, {0, -1, 30, 40, 2},
                         {0, 0, 30, 320, 2},  {30, 0, 20, 40, 0}, {0, 40, 30, 40, 0},   {0, 0, 30, 40, -1},
                         {0, 0, 5, 40, 3}};
    Canvas canvas(240, 320);
    for (const Bad& c : cases) {
        TWRoundRectangle(canvas.surface, c.x0, c.y0, c.x1, c.y1, c.radius, 2, kEdge, kFill);
    }
    // The coordinates and radius are valid here, so only the null pixels can cause the refusal.
    // This call is the extra one in the expected message count.
    Surface empty(nullptr, 240, 320);
    TWRoundRectangle(empty, 0, 0, 30, 40, 2, 2, kEdge, kFill);
    EXPECT_EQ(headless::messageBoxTexts(), Texts(std::size(cases) + 1, "Bad parameters to TWRoundRectangle"));
    EXPECT_TRUE(canvas.changed().empty());
}

TEST(TWRoundRectangle, TooLowForItsRadiusWritesOnlyItsOwnRows) {
    // Fourteen rows are just the two corner bands of seven, so the bands overlap in every lower
    // shape. Starting at row 3 leaves spare rows above and below, at least three each, where a
    // stray write would show up.
    for (int rows = 2; rows <= 14; ++rows) {
        Canvas canvas(16, 20);
        TWRoundRectangle(canvas.surface, 0, 3, 15, 3 + rows - 1, 7, 2, kEdge, kFill);
        for (const auto& [x, y] : canvas.changed()) {
            EXPECT_TRUE(y >= 3 && y < 3 + rows) << rows << " rows: " << x << ", " << y;
        }
        for (int y = 3; y < 3 + rows; ++y) {
            // Column 7 lies within the straight middle part, columns 5 to 10, so each row must be
            // painted there however far its corners are inset.
            EXPECT_NE(canvas.at(7, y), Canvas::kBackground) << rows << " rows: " << y;
        }
    }
    // At three rows the rounding is gone and the result is a plain bordered rectangle.
    EXPECT_EQ(draw(16, 3, 0, 0, 15, 2, 7, 2), (Picture{"EEEEEEEEEEEEEEEE", "EFFFFFFFFFFFFFFE", "EEEEEEEEEEEEEEEE"}));
}

}  // namespace
