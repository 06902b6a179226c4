// The Statistics panel as the player meets it: opened from the Game menu, the four counters as
// they are, and Reset.
#include <gtest/gtest.h>

#include "graphics/Colour.h"
#include "graphics/Font.h"
#include "tests/panels/PanelFixture.h"
#include "ui/Menu.h"
#include "ui/MenuBar.h"
#include "ui/Panel.h"

namespace {

class Statistics : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        settings().gamesWon = 12;
        settings().gamesPlayed = 345;
        settings().longestStreak = 7;
        settings().currentStreak = 3;
        settings().wonList[0] = 1 << 9;
        settings().wonList[1] = 2 << 9;
        settings().lostList[0] = (3 << 9) | 1;
    }

    void open() {
        chooseEntry("Game", "Statistics...");
        ASSERT_NE(menuBar().activePanel, nullptr);
        ASSERT_EQ(menuBar().activePanel->title, "Statistics");
    }

    // The lines as drawn, headings blue on the panel, values black in their sunken boxes.
    void expectCounters(const char* won, const char* played, const char* longest, const char* current) {
        Font& large = GetLargeFont();
        Font& bold = GetBoldFont();
        expectText(large, 120, 57, "Games played:", 1, kBlue, kNearWhite);
        expectText(bold, 120, 85, won, 1, kBlack, kFaceColour);
        expectText(bold, 120, 99, played, 1, kBlack, kFaceColour);
        expectText(large, 120, 157, "Winning streaks:", 1, kBlue, kNearWhite);
        expectText(bold, 120, 185, longest, 1, kBlack, kFaceColour);
        expectText(bold, 120, 199, current, 1, kBlack, kFaceColour);
    }
};

// "Statistics..." follows "Restart" (with "Select Game..." between them once it is there) and
// comes before "Suspend"; the frame as the panel opens is held against the one a person has
// looked at.
TEST_F(Statistics, IsOpenedFromTheGameMenuAfterRestart) {
    Menu* game = menuNamed("Game");
    ASSERT_NE(game, nullptr);
    int32_t statistics = entryIndex(*game, "Statistics...");
    EXPECT_GT(statistics, entryIndex(*game, "Restart"));
    EXPECT_LT(statistics, entryIndex(*game, "Suspend"));
    open();
    expectFrame("statistics", 0x33089a6ae1d84f85ull);
}

TEST_F(Statistics, ShowsTheFourCountersInTwoSunkenBoxes) {
    open();
    expectCounters("Games Won: 12", "Games Played: 345", "Longest: 7", "Current: 3");
    for (int32_t top : {75, 175}) {
        // Sunken: dark on the top and left edges, white on the bottom and right ones.
        EXPECT_EQ(pixel(35, top + 20), kDarkEdge) << top;
        EXPECT_EQ(pixel(120, top + 1), kDarkEdge) << top;
        EXPECT_EQ(pixel(204, top + 20), kWhite) << top;
        EXPECT_EQ(pixel(120, top + 44), kWhite) << top;
        EXPECT_EQ(pixel(34, top + 20), kNearWhite) << top;
        EXPECT_EQ(pixel(120, top + 45), kNearWhite) << top;
    }
}

TEST_F(Statistics, ResetZeroesTheCountersAndKeepsTheListsAndTheGame) {
    open();
    int32_t gameNumber = settings().gameNumber;
    size_t before = sounds();
    tap(Point(50, 295));  // Reset
    EXPECT_EQ(settings().gamesWon, 0);
    EXPECT_EQ(settings().gamesPlayed, 0);
    EXPECT_EQ(settings().longestStreak, 0);
    EXPECT_EQ(settings().currentStreak, 0);
    EXPECT_EQ(settings().wonList.iSize, 2);
    EXPECT_EQ(settings().wonList[1], 2 << 9);
    EXPECT_EQ(settings().lostList.iSize, 1);
    EXPECT_EQ(settings().gameNumber, gameNumber);
    EXPECT_EQ(sounds(), before);
    ASSERT_NE(menuBar().activePanel, nullptr);  // still open, showing the zeros
    expectCounters("Games Won: 0", "Games Played: 0", "Longest: 0", "Current: 0");
}

TEST_F(Statistics, TapsButOnOkAndResetDoNothing) {
    open();
    for (Point at : {Point(120, 60), Point(120, 90), Point(120, 190), Point(10, 295), Point(110, 295),
                     Point(120, 10)}) {
        size_t before = sounds();
        tap(at);
        EXPECT_EQ(settings().gamesWon, 12) << at.x << ", " << at.y;
        EXPECT_EQ(settings().gamesPlayed, 345) << at.x << ", " << at.y;
        EXPECT_EQ(sounds(), before) << at.x << ", " << at.y;
        EXPECT_NE(menuBar().activePanel, nullptr) << at.x << ", " << at.y;
    }
    tap(Point(190, 295));
    EXPECT_EQ(menuBar().activePanel, nullptr);
}

}  // namespace
