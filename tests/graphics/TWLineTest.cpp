#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <utility>

#include "graphics/Primitives.h"
#include "tests/graphics/Canvas.h"

namespace {

using Points = std::set<std::pair<int, int>>;

constexpr uint16_t kInk = 0xF800;

struct LineCase {
    int x0, y0, x1, y1;
    Points expected;
};

class TWLineSteps : public testing::TestWithParam<LineCase> {};

TEST_P(TWLineSteps, SetsExactlyTheSteppedPixels) {
    const LineCase& c = GetParam();
    Canvas canvas(12, 12);
    TWLine(canvas.surface, c.x0, c.y0, c.x1, c.y1, &kInk);
    EXPECT_EQ(canvas.changed(), c.expected);
}

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << "(" << c.x0 << ", " << c.y0 << ") to (" << c.x1 << ", " << c.y1 << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TWLineSteps,
    testing::Values(
        LineCase{0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        LineCase{5, 2, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        LineCase{0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
        LineCase{0, 4, 6, 0, {{0, 4}, {1, 3}, {2, 3}, {3, 2}, {4, 1}, {5, 1}, {6, 0}}},
        // Equal steps are taken column by column: a clean diagonal.
        LineCase{1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        LineCase{4, 1, 1, 4, {{1, 4}, {2, 3}, {3, 2}, {4, 1}}},
        LineCase{3, 7, 3, 5, {{3, 5}, {3, 6}, {3, 7}}},
        LineCase{6, 2, 6, 2, {{6, 2}}},
        // Clipped on the left: the start moves to x = 0 along the line.
        LineCase{-4, 0, 4, 8, {{0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 8}}},
        // Clipped at the bottom and on the right.
        LineCase{8, 8, 14, 14, {{8, 8}, {9, 9}, {10, 10}, {11, 11}}},
        // Wholly beyond one edge, or reduced to a point by clipping: nothing.
        LineCase{-10, 0, 0, 100, {}},
        LineCase{-3, 2, -1, 9, {}},
        LineCase{2, 12, 9, 15, {}}));

TEST(TWLine, HorizontalAndVerticalLinesAreClampedToTheSurface) {
    Canvas canvas(240, 320);
    TWLine(canvas.surface, -5, 7, 300, 7, &kInk);
    TWLine(canvas.surface, 9, 400, 9, -2, &kInk);
    for (int x = 0; x < 240; ++x) {
        EXPECT_EQ(canvas.at(x, 7), kInk) << x;
    }
    for (int y = 0; y < 320; ++y) {
        EXPECT_EQ(canvas.at(9, y), kInk) << y;
    }
    EXPECT_EQ(canvas.changed().size(), 240u + 320u - 1u);
}

// Vast coordinates lose precision in the corrections; they must still never reach outside
// the surface (the sanitizer build checks the writes).
TEST(TWLine, SegmentsFarOutsideOrPassingACornerStayOnTheSurface) {
    Canvas canvas(10, 10);
    const int far = 2'000'000'000;
    TWLine(canvas.surface, -far, -far, far, far, &kInk);
    TWLine(canvas.surface, -far, 5, far, 6, &kInk);
    TWLine(canvas.surface, far, -far, -far, far, &kInk);
    canvas.clear(Canvas::kBackground);
    TWLine(canvas.surface, -5, 3, 3, -5, &kInk);
    TWLine(canvas.surface, 8, 12, 12, 8, &kInk);
    EXPECT_TRUE(canvas.changed().empty());
    TWLine(canvas.surface, -10, -10, 20, 20, &kInk);
    Points diagonal;
    for (int k = 0; k < 10; ++k) {
        diagonal.insert({k, k});
    }
    EXPECT_EQ(canvas.changed(), diagonal);
}

TEST(TWLine, DrawsNothingWithoutAColourOrIntoASurfaceWithoutPixels) {
    Canvas canvas(4, 4);
    TWLine(canvas.surface, 0, 0, 3, 3, nullptr);
    EXPECT_TRUE(canvas.changed().empty());
    Surface empty(nullptr, 4, 4);
    TWLine(empty, 0, 0, 3, 3, &kInk);
}

}  // namespace
