/*
 * Checks where the board draws its piles, background, title and emblem, and which pile a tap
 * finds. The fixture supplies sheets of known colours and a fresh board; a test arranges the
 * piles, draws into the back buffer and compares single pixels or whole areas with the colours
 * expected there. Tests that look for untouched pixels first fill the screen with 0x1111.
 */
#include "board/BoardBackground.h"
#include "board/BoardHitTests.h"
#include "board/BoardView.h"
#include "board/PileDrawing.h"
#include "platform/headless/Headless.h"
#include "rules/PilePositions.h"
#include "tests/board/BoardFixture.h"

namespace {

class BoardLayout : public BoardTest {
protected:
    // Puts the shoe's first n cards face up in a column.
    void fillColumn(int32_t column, int32_t n) {
        for (int32_t k = 0; k < n; ++k) {
            // The remainder is taken before k is added, so the index does not wrap. Column 7
            // starts at 29 and its 14 cards end at 42; column 5 starts at 43 and would pass 51
            // with more than nine cards.
            game().columns[column][k] = game().shoe->cards.iData[column * 19 % 52 + k];
        }
    }
};

TEST_F(BoardLayout, ALongRightColumnClosesUpAndIsClippedAboveTheGameNumber) {
    game().clearBoard();
    fillColumn(7, 14);
    // Fourteen cards lie 14 pixels apart: 101 + 13 x 14 = 283. A full card of 40 rows would reach
    // row 322, so it is cut short, with its border drawn on row 304 and nothing below.
    EXPECT_EQ(columnPosition(game(), 7, 13).y, 283);
    fillScreen(0x1111);
    drawPiles(game(), GetScreenSurface());
    EXPECT_EQ(pixel(225, 304), themeColourOf(5, kFaceBorder));
    EXPECT_EQ(pixel(225, 305), 0x1111);
    EXPECT_EQ(columnSpacing(0, 12), 16);
    EXPECT_EQ(columnSpacing(5, 12), 15);
}

TEST_F(BoardLayout, EmptyPilesAreOutlinedInTheThemesColours) {
    game().clearBoard();
    fillScreen(0x1111);
    drawPiles(game(), GetScreenSurface());
    for (Point at : {Point(2, 57), Point(134, 57), Point(208, 101)}) {
        EXPECT_EQ(pixel(at.x + 12, at.y), themeColourOf(5, kEmptyPileEdge)) << at.x;
        EXPECT_EQ(pixel(at.x + 12, at.y + 20), themeColourOf(5, kEmptyPileFill)) << at.x;
    }
}

TEST_F(BoardLayout, TheSelectedColumnsTopCardIsDrawnHighlighted) {
    game().clearBoard();
    fillColumn(2, 3);
    game().sourceKind = kColumnPile;
    game().sourceIndex = 2;
    drawPiles(game(), GetScreenSurface());
    Point top = columnPosition(game(), 2, 2);
    EXPECT_EQ(pixel(top.x + 12, top.y + 30), 0x0000);
    EXPECT_EQ(pixel(top.x + 12, top.y - 2), themeColourOf(5, kSelectionHalo));
    // The highlight comes from the board's source pile, and drawing must not leave the card itself
    // marked as selected.
    EXPECT_EQ(game().columns[2][2]->selected, 0);
}

struct Tap {
    int32_t x, y;
    const char* pile;  // "freecell", "homecell", "column" or "" for none
    int32_t index;
};

class HitTests : public BoardLayout, public testing::WithParamInterface<Tap> {};

TEST_P(HitTests, FindOnePileOrNone) {
    game().clearBoard();
    fillColumn(1, 3);  // the top card lies at y = 101 + 2 x 16 = 133
    const Tap& tap = GetParam();
    int32_t index = -1;
    std::string found = freecellHit(game(), tap.x, tap.y, index)   ? "freecell"
                        : homecellHit(game(), tap.x, tap.y, index) ? "homecell"
                        : columnHit(game(), tap.x, tap.y, index)   ? "column"
                                                                   : "";
    EXPECT_EQ(found, tap.pile) << tap.x << "," << tap.y;
    if (!found.empty()) {
        // A miss has no index to compare; the 0 in those cases is only a filler.
        EXPECT_EQ(index, tap.index);
    }
}

// The cases sit on both sides of the piles' edges. Column 1's top card covers rows 133 to 172, so
// 172 hits and 173 misses. Empty column 0 still takes taps over one card's height, rows 101 to
// 140.
INSTANTIATE_TEST_SUITE_P(Cases, HitTests,
                         testing::Values(Tap{2, 57, "freecell", 0}, Tap{105, 96, "freecell", 3}, Tap{106, 60, "", 0},
                                         Tap{1, 60, "", 0}, Tap{134, 57, "homecell", 0}, Tap{237, 96, "homecell", 3},
                                         Tap{238, 60, "", 0}, Tap{10, 97, "", 0}, Tap{31, 120, "", 0},
                                         Tap{34, 172, "column", 1}, Tap{34, 173, "", 0}, Tap{6, 140, "column", 0},
                                         Tap{6, 141, "", 0}, Tap{233, 101, "column", 7}, Tap{234, 120, "", 0}),
                         [](const testing::TestParamInfo<Tap>& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // be unique, so no two cases may share a position.
                             return "At" + std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

TEST_F(BoardLayout, TheTileIsTintedInTheThemeColourAndThemeTwosIsLightenedFirst) {
    Surface grey(1, 1);
    grey.pixels[0] = 0x8410;  // 132, 130, 132
    tintSurface(grey, 0xF800);
    EXPECT_EQ(grey.pixels[0], 0x7800);  // v = 128; red 128 x 248 >> 8 = 124, kept as 120
    Surface dark(1, 1);
    dark.pixels[0] = 0x0000;
    lightenSurface(dark, 65);
    // Packed into 5, 6 and 5 bits, 165 becomes 160, 164 and 160.
    EXPECT_EQ(dark.pixels[0], 0xA534);  // 165 in each channel
    retintBackgroundTile(2);
    uint16_t lightened = backgroundTile().pixels[0];
    retintBackgroundTile(3);
    EXPECT_NE(lightened, backgroundTile().pixels[0]);
    // Theme 3 must equal the sheet's own pixel tinted once, although theme 2 was applied just
    // before: each retint starts from the untinted picture, and only theme 2 is lightened.
    Surface expected(1, 1);
    expected.pixels[0] = tilePixel(0, 0);
    tintSurface(expected, themeColourOf(3, kBoardColour));
    EXPECT_EQ(backgroundTile().pixels[0], expected.pixels[0]);
}

TEST_F(BoardLayout, TheBackgroundIsTiledAndLabelledWithTheGameNumber) {
    retintBackgroundTile(5);
    settings().gameNumber = 123456;
    fillScreen(0x1111);
    drawBoardBackground(game(), GetScreenSurface());
    // The menu bar covers rows 0 to 19.
    for (Point at : {Point(0, 20), Point(239, 319), Point(230, 290), Point(120, 160)}) {
        // Point (120, 160) lies on the extra tile at (99, 112), so it shows that tile's pixel (21,
        // 48), not pixel (8, 48) of the grid tile beneath.
        EXPECT_EQ(pixel(at.x, at.y), boardTilePixel(at.x, at.y)) << at.x << "," << at.y;
    }
    int32_t white = 0;
    for (int32_t y = 310; y < 320; ++y) {
        for (int32_t x = 150; x < 238; ++x) {
            white += pixel(x, y) == 0xFFFF ? 1 : 0;
        }
    }
    EXPECT_GT(white, 40);
}

TEST_F(BoardLayout, TheFirstTileIsTintedInTheStartUpColour) {
    setUpBackgroundTile();
    // 0x39D5 is (56, 56, 168): pixel (0, 0) of brightness 128 becomes (24, 28, 10), and pixel
    // (53, 0), the brightest at 252, becomes (48, 52, 20).
    EXPECT_EQ(backgroundTile().pixels[0], 0x18EA);
    EXPECT_EQ(backgroundTile().pixels[53], 0x31B4);
}

TEST_F(BoardLayout, TheTilesLieOnTheirGridWithThreeMoreOverItAndTheTitleAndEmblemOnTop) {
    fillScreen(0x1111);
    drawBoardBackground(game(), GetScreenSurface());
    auto board = [](int32_t x, int32_t y) {
        // The title and emblem are tested before the tiles because they lie on top. Screen pixel
        // (51, 23) must be sheet pixel (0, 84), which is 0xDBE0.
        if (x >= 51 && x < 51 + 139 && y >= 23 && y < 23 + 31) {
            return sheetPixel(x - 51, y - 23 + 84);
        }
        if (x >= 107 && x < 107 + 27 && y >= 64 && y < 64 + 24) {
            return sheetPixel(x - 107, y - 64 + 57);
        }
        return boardTilePixel(x, y);
    };
    // All but the menu bar on rows 0 to 19 and the game number at the bottom right.
    EXPECT_EQ(firstDifference(backBuffer(), 0, 20, 240, 305, board), "");
    EXPECT_EQ(firstDifference(backBuffer(), 0, 305, 120, 320, board), "");
}

}  // namespace
