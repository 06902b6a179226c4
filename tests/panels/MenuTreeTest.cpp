// The menu tree as the start-up builder makes it: every title and dropdown where its worked
// sizes put it, the check marks mirroring the settings, and the frames as each menu opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/panels/PanelFixture.h"
#include "ui/Menu.h"
#include "ui/MenuBar.h"

namespace {

class MenuTree : public PanelTest {};

struct MenuCase {
    const char* title;
    int32_t boxLeft, boxRight;  // the title's box on the bar
    int32_t left, right, bottom;  // its dropdown
    std::vector<std::string> entries;
    uint64_t frame;
};

TEST_F(MenuTree, EachMenuOpensWhereItsWorkedSizesPutIt) {
    const MenuCase cases[] = {
        {"Game", 0, 52, 0, 118, 123,
         {"New", "Restart", "Select Game...", "Statistics...", "Suspend", "Exit"}, 0x5117978bcff9740full},
        {"Options", 52, 119, 52, 167, 75, {"Appearance...", "Autoplay", "Sound"}, 0xbc827a722713da29ull},
        {"Help", 198, 240, 170, 239, 59, {"Rules...", "Help..."}, 0x4e712d55d80a4723ull},
    };
    for (const MenuCase& c : cases) {
        Menu* menu = menuNamed(c.title);
        ASSERT_NE(menu, nullptr) << c.title;
        tap(Point((c.boxLeft + c.boxRight) / 2, 10));
        ASSERT_TRUE(menu->isOpen()) << c.title;
        runFrame();  // the frame after the tap shows the board beneath; this one the open menu
        EXPECT_EQ(menu->box.x1, c.boxLeft) << c.title;
        EXPECT_EQ(menu->box.x2, c.boxRight) << c.title;
        EXPECT_EQ(menu->dropdown.x1, c.left) << c.title;
        EXPECT_EQ(menu->dropdown.x2, c.right) << c.title;
        EXPECT_EQ(menu->dropdown.y1, 20) << c.title;
        EXPECT_EQ(menu->dropdown.y2, c.bottom) << c.title;
        std::vector<std::string> entries;
        for (int32_t i = 0; i < menu->children.iSize; ++i) {
            entries.push_back(menu->children.iData[i]->labelText);
        }
        EXPECT_EQ(entries, c.entries) << c.title;
        // The raised dropdown's shaded edge ends on its last row and column.
        EXPECT_EQ(pixel(c.right, c.bottom), menuBar().darkColour) << c.title;
        EXPECT_EQ(pixel(c.left, 20), menuBar().lightColour) << c.title;
        expectFrame((std::string("menu-") + c.title).c_str(), c.frame);
        tap(Point((c.boxLeft + c.boxRight) / 2, 10));  // closes it again
        EXPECT_FALSE(menuBar().anyOpen()) << c.title;
    }
}

// The marks are drawn from the settings when the menus are built, and flip with their entry.
TEST_F(MenuTree, TheCheckMarksFollowTheSettings) {
    Menu* options = menuNamed("Options");
    ASSERT_NE(options, nullptr);
    auto markShown = [&](int32_t row) {
        tap(Point(70, 10));
        runFrame();
        // The mark's lowest stroke runs through the check column of the entry's row.
        int32_t y = 24 + 16 * row + 8;
        bool shown = false;
        for (int32_t x = 52 + 4; x < 52 + 13; ++x) {
            for (int32_t dy = -4; dy <= 4; ++dy) {
                shown = shown || pixel(x, y + dy) == menuBar().textColour;
            }
        }
        tap(Point(70, 10));
        return shown;
    };
    EXPECT_TRUE(markShown(1));  // Autoplay, on in the player's settings
    EXPECT_TRUE(markShown(2));  // Sound
    chooseEntry("Options", "Sound");
    EXPECT_EQ(settings().soundEnabled, 0);
    EXPECT_FALSE(markShown(2));
    EXPECT_TRUE(markShown(1));
}

}  // namespace
