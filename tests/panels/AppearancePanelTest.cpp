// The Appearance panel as the player meets it: opened from the Options menu, its layout, what
// each tap changes, and how long the changes last.
#include <gtest/gtest.h>

#include <vector>

#include "board/BoardBackground.h"
#include "board/CardThemeSet.h"
#include "board/ImagesSheet.h"
#include "graphics/Colour.h"
#include "graphics/Font.h"
#include "graphics/SpriteSheet.h"
#include "platform/Clock.h"
#include "platform/WindowMessages.h"
#include "platform/headless/Headless.h"
#include "tests/panels/PanelFixture.h"
#include "ui/Menu.h"
#include "ui/MenuBar.h"
#include "ui/Panel.h"

namespace {

constexpr int32_t kThemes = 6;
constexpr int32_t kBoxRow = 70;   // inside the row of level boxes, y 65 to 76
constexpr int32_t kNameRow = 57;  // inside "Animation Speed", y 51 to 64

int32_t themeRow(int32_t t) {
    return 169 + 14 * t;
}

std::vector<uint16_t> tilePixels() {
    const Surface& tile = backgroundTile();
    return std::vector<uint16_t>(tile.pixels, tile.pixels + tile.width * tile.height);
}

class Appearance : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        ASSERT_EQ(cardThemeSet().themeCount(), kThemes);
        chooseEntry("Options", "Appearance...");
        ASSERT_NE(menuBar().activePanel, nullptr);
        ASSERT_EQ(menuBar().activePanel->title, "Appearance");
    }

    // The sheet's picture, key-coloured pixels left out, lies at (x, y) on the screen.
    static void expectPicture(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t width, int32_t height) {
        const Surface& sheet = *imagesSheet().surface;
        int32_t wrong = 0;
        for (int32_t row = 0; row < height; ++row) {
            for (int32_t column = 0; column < width; ++column) {
                uint16_t source = sheet.pixels[(sy + row) * sheet.width + sx + column];
                wrong += source != KeyColour && pixel(x + column, y + row) != source ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << "picture (" << sx << ", " << sy << ") at (" << x << ", " << y << ")";
    }

    // The preview's card back shows the back picture of the theme, inside its outline's
    // rounded corners.
    static void expectPreviewBack(int32_t theme) {
        const Surface& backs = *cardThemeSet().backs;
        int32_t wrong = 0;
        for (int32_t row = 0; row < 37; ++row) {
            for (int32_t column = 0; column < 24; ++column) {
                if ((row < 3 || row > 33) && (column < 3 || column > 20)) {
                    continue;
                }
                uint16_t source = backs.pixels[(1 + row) * backs.width + kThemeWidth * theme + 1 + column];
                wrong += pixel(29 + column, 115 + row) != source ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << "the preview's back is not theme " << theme << "'s";
    }

    // The preview's first tile up to the second one, and its last tile, above the cards, are
    // the current tile.
    static void expectPreviewTiles() {
        const Surface& tile = backgroundTile();
        int32_t wrong = 0;
        for (Point piece : {Point(23, 53), Point(161, 56)}) {
            int32_t left = piece.x;
            for (int32_t row = 0; row < 8; ++row) {
                for (int32_t column = 0; column < piece.y; ++column) {
                    wrong += pixel(left + column, 106 + row) != tile.pixels[row * 56 + column] ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    // Level box k, 10 pixels wide from x 71 + 12 k: a black border, black inside when chosen.
    static void expectBox(int32_t k, bool chosen) {
        int32_t left = 71 + 12 * k;
        EXPECT_EQ(pixel(left, 70), kBlack) << "box " << k;
        EXPECT_EQ(pixel(left + 9, 70), kBlack) << "box " << k;
        EXPECT_EQ(pixel(left + 4, 65), kBlack) << "box " << k;
        EXPECT_EQ(pixel(left + 4, 76), kBlack) << "box " << k;
        EXPECT_EQ(pixel(left + 4, 70), chosen ? kBlack : kWhite) << "box " << k;
        EXPECT_EQ(pixel(left - 1, 70), kNearWhite) << "left of box " << k;
        EXPECT_EQ(pixel(left + 10, 70), kNearWhite) << "right of box " << k;
    }
};

// The frame as the panel opens, held against the one a person has looked at.
TEST_F(Appearance, OpensFromTheFirstEntryOfTheOptionsMenu) {
    Menu* options = menuNamed("Options");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(entryIndex(*options, "Appearance..."), 0);
    expectFrame("appearance", 0xa3d51ab5afb8ecbdull);
}

// Six themes: names every 14 pixels from y 169, the outline round the preview and the names
// down to y 253, and the speed's labels and boxes above them.
TEST_F(Appearance, IsLaidOutForSixThemes) {
    Font& large = GetLargeFont();
    Font& plain = GetPlainFont();
    expectText(large, 20, 35, "Options", 0, kBlack, kNearWhite);
    expectPicture(20, 51, 28, 57, 12, 12);  // the check box, on: the speed is never off
    expectText(large, 40, 51, "Animation Speed", 0, kBlack, kNearWhite);
    expectText(plain, 40, 65, "slow", 0, kBlack, kNearWhite);
    expectText(plain, 220, 65, "fast", 2, kBlack, kNearWhite);
    for (int32_t k = 0; k < 10; ++k) {
        expectBox(k, k == 6);
    }
    expectText(large, 20, 87, "Card Themes", 0, kBlack, kNearWhite, 13);  // the outline runs along y 100
    for (int32_t t = 0; t < kThemes; ++t) {
        expectPicture(20, themeRow(t), t == 5 ? 28 : 38, 69, 10, 10);
        expectText(large, 40, themeRow(t), cardThemeSet().name(t), 0, kBlack, kNearWhite);
    }
    // The outline from (15, 100) to (225, 253), corners rounded.
    for (Point on : {Point(120, 100), Point(120, 253), Point(15, 180), Point(225, 180), Point(20, 253)}) {
        EXPECT_EQ(pixel(on.x, on.y), kBlack) << on.x << ", " << on.y;
    }
    for (Point off : {Point(120, 99), Point(120, 254), Point(14, 180), Point(226, 180), Point(15, 100)}) {
        EXPECT_EQ(pixel(off.x, off.y), kNearWhite) << off.x << ", " << off.y;
    }
    expectPreviewTiles();
    expectPreviewBack(5);
}

// Box k sets speed k; the two pixels right of the last box set 10, no flight at all.
TEST_F(Appearance, ATapOnTheBoxRowSetsTheSpeedOfTheBox) {
    struct Case {
        int32_t x;
        int32_t speed;
    };
    const Case cases[] = {{70, 0}, {81, 0}, {82, 1}, {93, 1}, {106, 3}, {178, 9}, {189, 9}, {190, 10}, {191, 10}};
    for (const Case& c : cases) {
        settings().animationSpeed = 5;
        size_t before = clicks();
        tap(Point(c.x, kBoxRow));
        EXPECT_EQ(settings().animationSpeed, c.speed) << "x " << c.x;
        EXPECT_EQ(clicks(), before + 1) << "x " << c.x;
    }
    // Beside the boxes the row still belongs to the group, which takes the tap, but no speed.
    for (int32_t x : {69, 192, 219}) {
        settings().animationSpeed = 5;
        tap(Point(x, kBoxRow));
        EXPECT_EQ(settings().animationSpeed, 5) << "x " << x;
    }
}

TEST_F(Appearance, AStoredSpeedOfTenShowsNoChosenBoxAndBoxNineThenSetsNine) {
    settings().animationSpeed = 10;
    runFrame();
    for (int32_t k = 0; k < 10; ++k) {
        expectBox(k, false);
    }
    tap(Point(71 + 12 * 9 + 4, kBoxRow));
    EXPECT_EQ(settings().animationSpeed, 9);
    expectBox(9, true);
}

// The level item turns "off" for any speed but -1, and off is stored as the slowest speed.
TEST_F(Appearance, ATapOnTheNameRowSetsTheSlowestSpeed) {
    for (int32_t speed : {0, 4, 10}) {
        for (int32_t x : {22, 100}) {
            settings().animationSpeed = speed;
            tap(Point(x, kNameRow));
            EXPECT_EQ(settings().animationSpeed, 0) << "from " << speed << " at x " << x;
        }
    }
}

// The tile and the card backs of the new theme show from the next frame: in the preview, and
// on the board once the panel is closed.
TEST_F(Appearance, ChoosingAThemeRebuildsTheTileAndShowsItsBack) {
    retintBackgroundTile(2);
    std::vector<uint16_t> themeTwo = tilePixels();
    retintBackgroundTile(5);
    ASSERT_NE(tilePixels(), themeTwo);
    size_t before = clicks();
    tap(Point(200, themeRow(2) + 7));  // any x along the row
    EXPECT_EQ(settings().cardTheme, 2);
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(tilePixels(), themeTwo);
    expectPreviewTiles();
    expectPreviewBack(2);
    expectPicture(20, themeRow(2), 28, 69, 10, 10);
    expectPicture(20, themeRow(5), 38, 69, 10, 10);

    tap(Point(190, 295));  // OK
    EXPECT_EQ(menuBar().activePanel, nullptr);
    EXPECT_FALSE(menuBar().anyOpen());
    const Surface& tile = backgroundTile();
    int32_t wrong = 0;
    // The board's tile at (0, 280), below the columns and the undo hint.
    for (int32_t row = 6; row < 26; ++row) {
        for (int32_t column = 0; column < 40; ++column) {
            wrong += pixel(column, 280 + row) != tile.pixels[row * 56 + column] ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Appearance, ChoosingTheChosenThemeAgainStillRebuildsTheTileAndClicks) {
    std::vector<uint16_t> themeFive = tilePixels();
    setUpBackgroundTile();
    ASSERT_NE(tilePixels(), themeFive);
    size_t before = clicks();
    tap(Point(60, themeRow(5)));
    EXPECT_EQ(settings().cardTheme, 5);
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(tilePixels(), themeFive);
}

// The headings, the preview, the radio group's covered title, the empty groups and the margins
// take no tap.
TEST_F(Appearance, TapsOutsideTheRowsChangeNothing) {
    for (Point at : {Point(100, 10), Point(60, 45), Point(30, 90), Point(120, 130), Point(60, 160),
                     Point(60, themeRow(kThemes) + 2), Point(10, themeRow(1)), Point(120, 300)}) {
        size_t before = clicks();
        tap(at);
        EXPECT_EQ(settings().animationSpeed, 6) << at.x << ", " << at.y;
        EXPECT_EQ(settings().cardTheme, 5) << at.x << ", " << at.y;
        EXPECT_EQ(clicks(), before) << at.x << ", " << at.y;
        EXPECT_NE(menuBar().activePanel, nullptr) << at.x << ", " << at.y;
    }
}

// The panel has no Cancel: OK closes it and keeps every change, which the settings keep from
// then on, through a focus loss and a new start of the program.
TEST_F(Appearance, OkKeepsTheChangesAndTheyOutlastARestart) {
    tap(Point(71 + 12 * 2 + 4, kBoxRow));  // the middle of box 2
    tap(Point(100, themeRow(3)));
    tap(Point(190, 295));
    ASSERT_EQ(menuBar().activePanel, nullptr);
    EXPECT_EQ(settings().animationSpeed, 2);
    EXPECT_EQ(settings().cardTheme, 3);

    headless::scheduleMessage(GetTickCount() + 1, msg::killFocus, 0, 0);
    runFrame();
    std::string registry = root_.registryText();
    EXPECT_NE(registry.find("\"AnimationSpeed\"=dword:00000002"), std::string::npos) << registry;
    EXPECT_NE(registry.find("\"CardBack\"=dword:00000003"), std::string::npos) << registry;

    restartProgram();
    EXPECT_EQ(settings().animationSpeed, 2);
    EXPECT_EQ(settings().cardTheme, 3);
    chooseEntry("Options", "Appearance...");
    expectPicture(20, themeRow(3), 28, 69, 10, 10);
    expectPreviewBack(3);
}

}  // namespace
