/*
 * Drives the panels through simulated stylus input and checks them by single pixels, recorded
 * sounds and the values their callbacks change. The callbacks are plain functions that share
 * file-level variables, so a test sets a variable, draws or taps, then reads it back. The
 * fixture's SetUp puts those variables back before each test. Settings adds a ready panel with one
 * long radio group, while the Panels tests build their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/GameObjects.h"
#include "controls/ListText.h"
#include "persist/SettingsRecord.h"
#include "tests/ui/UiFixture.h"
#include "ui/Panel.h"
#include "ui/SettingsPanel.h"

namespace {

constexpr uint16_t kBackground = 0xF7BE;
constexpr uint16_t kTitleBar = 0xE71C;

int32_t gChoice = 0;
int32_t gLevel = 0;
int32_t gResets = 0;
std::vector<std::string> gListed;

int32_t choice() {
    return gChoice;
}

void choose(int32_t value) {
    gChoice = value;
}

int32_t level() {
    return gLevel;
}

void setLevel(int32_t value) {
    gLevel = value;
}

// Changes the choice as well as counting, so that a redraw after the reset can show a different
// row marked.
void reset() {
    ++gResets;
    gChoice = 0;
}

// Clears first, so gListed holds the latest selection alone, and copies each text into a
// std::string that does not depend on the list's pointers.
void listed(const GVector<const char*>& selected) {
    gListed.clear();
    for (int32_t i = 0; i < selected.iSize; ++i) {
        gListed.push_back(selected[i]);
    }
}

GVector<char*> threeGames(GVector<const char*>&) {
    GVector<char*> items(3);
    for (const char* text : {"17", "4242", "99"}) {
        // Writing at iSize appends: the index moves on because the vector grows with each write.
        // The 3 above is not a count of items already present.
        items[items.iSize] = NewListText(text);
    }
    return items;
}

class Panels : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        test::makeSettingsRecord(6);
        // Must follow makeSettingsRecord, as it changes the record made there; the click counts
        // depend on sound being on.
        settingsRecord().soundEnabled = 1;
        gChoice = 0;
        // A level of 3 is what the stacking test expects the toggle item to draw as a box that is
        // on.
        gLevel = 3;
        gResets = 0;
        gListed.clear();
    }

    // A running total: tests take it before a tap and compare the difference.
    size_t clicks() const { return headless::sounds().size(); }

    void tap(Panel& panel, int32_t x, int32_t y) {
        panel.stylusDown(Point(x, y));
        panel.stylusUp(Point(x, y));
    }
};

TEST_F(Panels, TheFrameIsTheBackgroundTheTitleBarAndTheOkButton) {
    Panel panel("Statistics");
    EXPECT_EQ(panel.menuLabel, "Statistics...");
    panel.drawFrame(screen);
    EXPECT_EQ(pixel(120, 160), kBackground);
    EXPECT_EQ(pixel(239, 319), kBackground);
    EXPECT_EQ(pixel(200, 10), kTitleBar);
    EXPECT_EQ(pixel(0, 0), 0xFFFF);
    EXPECT_EQ(pixel(239, 19), 0x4208);
    EXPECT_TRUE(touched(10, 3, 60, 16) );  // the title
    EXPECT_NE(pixel(190, 287), kBackground);  // the OK button
}

// The press follows the stylus: leaving at x 150 lifts it and coming back restores it. testOk also
// ends the press, whatever the panel does next. The button's right edge is inclusive at x 220.
TEST_F(Panels, OkShowsPressedWhileTheStylusIsOnItAndClosesOnlyWhereItIsLifted) {
    Panel panel("Statistics");
    panel.stylusDown(Point(170, 290));
    EXPECT_TRUE(panel.okButton.isPressed());
    panel.stylusMove(Point(150, 290));
    EXPECT_FALSE(panel.okButton.isPressed());
    panel.stylusMove(Point(220, 305));
    EXPECT_TRUE(panel.okButton.isPressed());
    EXPECT_TRUE(panel.testOk(Point(220, 305)));
    EXPECT_FALSE(panel.okButton.isPressed());
    EXPECT_FALSE(panel.testOk(Point(221, 305)));
    EXPECT_FALSE(panel.testCancel(Point(170, 290)));
}

// A radio group of 20 names reaches past the bottom of the panel: its rows start at y 51.
class Settings : public Panels {
protected:
    void SetUp() override {
        Panels::SetUp();
        made = std::make_unique<SettingsPanel>("Appearance", *images);
        made->addRadioGroup("Card Themes", choice, choose);
        for (int32_t i = 0; i < 20; ++i) {
            made->addRadioItem(("Theme " + std::to_string(i)).c_str());
        }
    }

    std::unique_ptr<SettingsPanel> made;
    SettingsPanel& panel() { return *made; }
};

// The first title is at y 35 and its rows start 16 lower, at 51 and 65, so the group ends at 79.
// Adding 14 puts the next title at 93 and its first row at 109.
TEST_F(Settings, GroupsStackDownFromY35With14PixelsBetweenThem) {
    SettingsPanel stack("Appearance", *images);
    stack.addRadioGroup("Card Themes", choice, choose);
    stack.addRadioItem("Red");
    stack.addRadioItem("Blue");
    stack.addToggleGroup("Options");
    stack.addToggleItem("Animation Speed", 10, "slow", "fast", level, setLevel);
    gChoice = 1;
    stack.draw(screen);
    EXPECT_EQ(pixel(20, 51), kUnchosenMark);
    EXPECT_EQ(pixel(20, 65), kChosenMark);
    EXPECT_TRUE(touched(20, 93, 60, 106));  // the toggle group's title: 79 + 14
    EXPECT_EQ(pixel(20, 109), kBoxOn);
}

// The area spans x 20 to 235 and ends at y 305, both inclusive. At y 305 the row is (305 - 51) /
// 14 = 18; one pixel lower nothing is chosen, though that row's 14 pixels run on. A tap on the
// group's title at y 40 chooses nothing either.
TEST_F(Settings, ATapReachesTheGroupsOnlyInsideTheirArea) {
    struct Case {
        int32_t x;
        int32_t y;
        int32_t chosen;
    };
    for (Case c : {Case{20, 51, 0}, Case{235, 65, 1}, Case{19, 65, -1}, Case{236, 65, -1},
                   Case{100, 305, 18}, Case{100, 306, -1}, Case{100, 40, -1}, Case{100, 10, -1}}) {
        // No row has the value -1, so finding it unchanged proves that the tap reached none.
        gChoice = -1;
        size_t before = clicks();
        tap(panel(), c.x, c.y);
        EXPECT_EQ(gChoice, c.chosen) << c.x << "," << c.y;
        EXPECT_EQ(clicks() - before, c.chosen == -1 ? 0u : 1u) << c.x << "," << c.y;
    }
}

TEST_F(Panels, WithoutAResetActionThereIsNoResetButton) {
    SettingsPanel panel("Statistics", *images);
    panel.draw(screen);
    EXPECT_EQ(pixel(50, 287), kBackground);
    tap(panel, 50, 295);
    EXPECT_EQ(gResets, 0);
}

TEST_F(Panels, TheResetButtonRunsItsActionAndLeavesThePanelOpen) {
    SettingsPanel panel("Statistics", *images);
    panel.addRadioGroup("Card Themes", choice, choose);
    panel.addRadioItem("Red");
    panel.setResetAction(reset);
    // A second call must not add a second button, so the child count below stays at 2.
    panel.setResetAction(reset);
    EXPECT_EQ(panel.children.iSize, 2);
    panel.draw(screen);
    EXPECT_NE(pixel(50, 287), kBackground);
    // The group's only row is 0, so the mark checked at the end can appear only if the reset
    // action ran.
    gChoice = 5;
    tap(panel, 50, 295);
    EXPECT_EQ(gResets, 1);
    EXPECT_FALSE(panel.testOk(Point(50, 295)));
    EXPECT_FALSE(panel.resetButton.isPressed());
    clear();
    panel.draw(screen);
    EXPECT_EQ(pixel(20, 51), kChosenMark);  // redrawn with the reset value
}

// The box is filled by onOpen, not when it is added. Its first row starts at y 176 and rows are 11
// high, so y 192 falls in the second, "4242". The same point lies over radio row (192 - 51) / 14 =
// 10, which must stay unchosen.
TEST_F(Settings, AListBoxFilledOnOpenPassesItsSelectionToTheListAction) {
    panel().addListBox(130, 170, 95, 6, false, threeGames);
    panel().setListAction(listed);
    EXPECT_EQ(panel().listBoxes[0]->items.iSize, 0);
    panel().onOpen();
    ASSERT_EQ(panel().listBoxes[0]->items.iSize, 3);
    size_t before = clicks();
    tap(panel(), 150, 176 + 11 + 5);  // the second row
    EXPECT_EQ(gListed, (std::vector<std::string>{"4242"}));
    EXPECT_EQ(clicks() - before, 1u);
    EXPECT_EQ(gChoice, 0);  // the radio row under the list box is not reached
}

// With no list action the tap does both jobs: it selects the box's first row and then chooses
// radio row 130 / 14 = 9, with one click for each.
TEST_F(Settings, WithoutAListActionATapTakenByAListBoxGoesOnToTheGroups) {
    panel().addListBox(130, 170, 95, 6, false, threeGames);
    panel().onOpen();
    size_t before = clicks();
    tap(panel(), 150, 176 + 5);
    EXPECT_EQ(panel().listBoxes[0]->selectedItems().iSize, 1);
    EXPECT_EQ(gChoice, (181 - 51) / 14);
    EXPECT_EQ(clicks() - before, 2u);
}

// Each call made without a group reports once, in call order, and names the method that was
// called.
TEST_F(Settings, ItemsBeforeAnyGroupAreReported) {
    SettingsPanel empty("Statistics", *images);
    empty.addRadioItem("Red");
    empty.addToggleItem("Animation Speed", 10, "slow", "fast", level, setLevel);
    EXPECT_EQ(headless::messageBoxTexts(),
              (std::vector<std::string>{"in SettingsPanel addRadioItem: \nNo group has been added.",
                                        "in SettingsPanel addToggleItem: \nNo group has been added."}));
}

}  // namespace
