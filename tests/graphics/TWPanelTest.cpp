/*
 * These tests draw small bevelled panels and compare them with pictures, f being the face, L the
 * light and D the dark colour. The helper's panel covers its canvas exactly, so the corners where
 * two edges meet show too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/Primitives.h"
#include "tests/graphics/Canvas.h"

namespace {

using Picture = std::vector<std::string>;

constexpr uint16_t kFace = 0xE71C;
constexpr uint16_t kLight = 0xFFFF;
constexpr uint16_t kDark = 0x4208;

Picture panel(bool raised, int depth) {
    Canvas canvas(7, 6);
    (raised ? TWRaisedPanel : TWSunkenPanel)(canvas.surface, 0, 0, 6, 5, kFace, kLight, kDark, depth);
    return canvas.picture({{kFace, 'f'}, {kLight, 'L'}, {kDark, 'D'}});
}

TEST(TWPanel, DepthZeroOrLessIsAPlainFace) {
    const Picture face(6, "fffffff");
    EXPECT_EQ(panel(true, 0), face);
    EXPECT_EQ(panel(false, -3), face);
}

TEST(TWPanel, RaisedLightsTheTopAndLeftSunkenTheBottomAndRight) {
    // The top right and bottom left pixels go with the top and left edges: light when raised, dark
    // when sunken.
    EXPECT_EQ(panel(true, 1), (Picture{"LLLLLLL", "LfffffD", "LfffffD", "LfffffD", "LfffffD", "LDDDDDD"}));
    EXPECT_EQ(panel(false, 1), (Picture{"DDDDDDD", "DfffffL", "DfffffL", "DfffffL", "DfffffL", "DLLLLLL"}));
}

TEST(TWPanel, DepthTwoBevelsTheTwoOutermostRowsAndColumns) {
    EXPECT_EQ(panel(true, 2), (Picture{"LLLLLLL", "LLLLLLD", "LLfffDD", "LLfffDD", "LLDDDDD", "LDDDDDD"}));
}

TEST(TWPanel, AHugeDepthStopsOnceTheRingsLeaveTheSurface) {
    Canvas canvas(5, 5);
    // Ring k has corners k - 2 and 6 - k: ring 2 follows the canvas edge, and ring 7, at 5 and -1,
    // is outside.
    TWRaisedPanel(canvas.surface, -2, -2, 6, 6, kFace, kLight, kDark, 2'000'000'000);
    EXPECT_EQ(canvas.changed().size(), 25u);
}

}  // namespace
