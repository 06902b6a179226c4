// A finger on the menus, on the whole program over the headless backend: the backend marks the
// presses a finger makes, and the open menu follows the finger where it follows no stylus.
#include <gtest/gtest.h>

#include "graphics/Surface.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "platform/WindowMessages.h"
#include "platform/headless/Headless.h"
#include "tests/e2e/PlayHelpers.h"
#include "ui/Menu.h"
#include "ui/MenuBar.h"
#include "ui/Panel.h"

namespace {

class FingerOnMenus : public WholeProgram {
protected:
    // Out of the splash with the up arrow; a pile key shows the whole deal.
    void SetUp() override {
        WholeProgram::SetUp();
        pressKey(key::up);
        pressKey(key::digit(1));
        ASSERT_EQ(settingsRecord().state, AppState::playing);
    }

    // A press, a movement and a release, each delivered by the frame after the one whose wait
    // it came in.
    static void slide(Point from, Point to, bool byFinger) {
        uint32_t flag = byFinger ? msg::byFinger : 0;
        send(msg::leftButtonDown, 1 | flag, from);
        pressedRow = help().highlighted;
        send(msg::mouseMove, 1 | flag, to);
        movedRow = help().highlighted;
        rowColour = GetScreenSurface().pixels[to.y * 240 + help().dropdown.x1 + 3];
        send(msg::leftButtonUp, flag, to);
    }

    static void send(uint32_t message, uint32_t first, Point at) {
        headless::scheduleMessage(GetTickCount() + 1, message, first, packPosition(at.x, at.y));
        runFrame();
        runFrame();
    }

    static Menu& help() { return *menuBar().rightMenus[0]; }

    static Point middle(const Menu& menu) { return Point((menu.box.x1 + menu.box.x2) / 2, (menu.box.y1 + menu.box.y2) / 2); }

    static void openHelpMenu() {
        slide(middle(help()), middle(help()), false);
        ASSERT_TRUE(help().isOpen());
    }

    static inline int32_t pressedRow = -1;
    static inline int32_t movedRow = -1;
    static inline uint16_t rowColour = 0;
};

TEST_F(FingerOnMenus, AFingerSlidFromRulesToHelpIsFollowedAndLiftedOpensHelp) {
    openHelpMenu();
    slide(middle(*help().children[0]), middle(*help().children[1]), true);
    EXPECT_EQ(pressedRow, 0);
    EXPECT_EQ(movedRow, 1);
    EXPECT_EQ(rowColour, menuBar().highlightColour);
    ASSERT_NE(menuBar().activePanel, nullptr);
    EXPECT_EQ(menuBar().activePanel->title, "Help");
}

// The stylus acts where it is lifted, with no highlight on the way, as on the handheld.
TEST_F(FingerOnMenus, TheStylusSlidTheSameWayHighlightsNothing) {
    openHelpMenu();
    slide(middle(*help().children[0]), middle(*help().children[1]), false);
    EXPECT_EQ(pressedRow, -1);
    EXPECT_EQ(movedRow, -1);
    EXPECT_NE(rowColour, menuBar().highlightColour);
    ASSERT_NE(menuBar().activePanel, nullptr);
    EXPECT_EQ(menuBar().activePanel->title, "Help");
}

TEST_F(FingerOnMenus, AFingerSlidOffTheMenuChoosesNothingAndLeavesItOpen) {
    openHelpMenu();
    slide(middle(*help().children[0]), Point(60, 250), true);
    EXPECT_EQ(pressedRow, 0);
    EXPECT_EQ(movedRow, -1);
    EXPECT_EQ(menuBar().activePanel, nullptr);
    EXPECT_TRUE(help().isOpen());
}

}  // namespace
