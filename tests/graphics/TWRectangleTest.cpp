/*
 * Rectangles are drawn on a small canvas and compared with pictures in which E is the edge colour,
 * F the fill and a dot an untouched pixel. Both corners belong to the rectangle, so 1 to 4 is four
 * columns. The tests fix the modes, corner order, thin shapes and clamping, along with the
 * off-surface check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/Primitives.h"
#include "tests/graphics/Canvas.h"

namespace {

using Picture = std::vector<std::string>;

constexpr uint16_t kEdge = 0x0000;
constexpr uint16_t kFill = 0x07E0;

Picture draw(int x0, int y0, int x1, int y1, RectMode mode, int width = 6, int height = 5) {
    Canvas canvas(width, height);
    TWRectangle(canvas.surface, x0, y0, x1, y1, mode, kEdge, kFill);
    return canvas.picture({{kEdge, 'E'}, {kFill, 'F'}});
}

TEST(TWOffSurface, IsTrueOnlyWhenBothEndsLieBeyondTheSameEdge) {
    EXPECT_TRUE(TWOffSurface(-1, 0, -5, 9, 10, 10));
    EXPECT_TRUE(TWOffSurface(0, -1, 9, -2, 10, 10));
    EXPECT_TRUE(TWOffSurface(10, 0, 12, 9, 10, 10));
    EXPECT_TRUE(TWOffSurface(0, 10, 9, 11, 10, 10));
    // The ends lie beyond opposite edges, so the span crosses the surface and must count as
    // visible.
    EXPECT_FALSE(TWOffSurface(-1, -1, 10, 10, 10, 10));
    EXPECT_FALSE(TWOffSurface(9, 9, 9, 9, 10, 10));
}

TEST(TWRectangle, ModesColourTheBorderAndInterior) {
    EXPECT_EQ(draw(1, 0, 4, 3, 2), (Picture{".EEEE.", ".EFFE.", ".EFFE.", ".EEEE.", "......"}));
    EXPECT_EQ(draw(1, 0, 4, 3, 0), (Picture{".FFFF.", ".FFFF.", ".FFFF.", ".FFFF.", "......"}));
    // A mode outside 0 to 2 draws as mode 2, border and fill.
    EXPECT_EQ(draw(1, 0, 4, 3, 7), draw(1, 0, 4, 3, 2));
}

TEST(TWRectangle, OutlineModeLeavesTheInteriorExactlyAsItWas) {
    Canvas canvas(6, 6);
    canvas.set(2, 2, 0x5555);
    canvas.set(3, 3, 0x6666);
    TWRectangle(canvas.surface, 1, 1, 4, 4, 1, kEdge, kFill);
    EXPECT_EQ(canvas.picture({{kEdge, 'E'}, {0x5555, '5'}, {0x6666, '6'}}),
              (Picture{"......", ".EEEE.", ".E5.E.", ".E.6E.", ".EEEE.", "......"}));
}

TEST(TWRectangle, ReversedCornersDrawTheSamePixels) {
    EXPECT_EQ(draw(4, 3, 1, 0, 2), draw(1, 0, 4, 3, 2));
    EXPECT_EQ(draw(1, 3, 4, 0, 1), draw(4, 0, 1, 3, 1));
}

TEST(TWRectangle, CoversExactlyItsRowsWhateverItsHeight) {
    EXPECT_EQ(draw(0, 1, 3, 1, 2), (Picture{"......", "EEEE..", "......", "......", "......"}));
    // With two rows both are border and no interior is left; the third row in the next case is the
    // first to show fill.
    EXPECT_EQ(draw(0, 1, 3, 2, 2), (Picture{"......", "EEEE..", "EEEE..", "......", "......"}));
    EXPECT_EQ(draw(0, 1, 3, 3, 2), (Picture{"......", "EEEE..", "EFFE..", "EEEE..", "......"}));
}

TEST(TWRectangle, IsClampedToTheSurfaceAndSkippedWhenWhollyOff) {
    // Clamping comes before the border: -3..2 by -3..9 becomes 0..2 by 0..4, and the border
    // follows that smaller rectangle instead of being cut off.
    EXPECT_EQ(draw(-3, -3, 2, 9, 2), (Picture{"EEE...", "EFE...", "EFE...", "EFE...", "EEE..."}));
    // Column 6 and row 5 are the first ones outside a 6 by 5 canvas, so both calls leave it blank.
    EXPECT_EQ(draw(6, 0, 9, 4, 2), draw(0, 9, 5, 5, 2));
    EXPECT_EQ(draw(6, 0, 9, 4, 2), (Picture{"......", "......", "......", "......", "......"}));
}

// The sprite key colour is an ordinary colour to the primitives.
TEST(TWRectangle, FillsTheWholeScreenSizedSurfaceEvenInTheKeyColour) {
    Canvas canvas(240, 320);
    TWRectangle(canvas.surface, 0, 0, 239, 319, 0, kEdge, 0x0010);
    EXPECT_EQ(canvas.changed().size(), 240u * 320u);
    EXPECT_EQ(canvas.at(239, 319), 0x0010);
}

}  // namespace
