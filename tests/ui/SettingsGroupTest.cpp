/*
 * Checks the groups a settings panel is made of: radio rows, toggle items with a row of level
 * boxes, and groups drawn by a function. Drawing and tapping share a running y that the caller
 * passes in and the group moves on, so stacked groups find their places without knowing each
 * other. The tests compare that y with the pixels and with the value behind the getter and setter.
 * Level items are also tested alone, with the y of their name row given directly.
 */
#include <gtest/gtest.h>

#include "graphics/Font.h"
#include "graphics/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/CustomGroup.h"
#include "ui/LevelItem.h"
#include "ui/RadioGroup.h"
#include "ui/ToggleGroup.h"

namespace {

// The setting behind the getter and setter that the groups under test are given. Tests set it to
// an impossible value before a tap, so an untouched setting can be told from a chosen 0.
int32_t gValue = 0;
int32_t gSetterCalls = 0;

int32_t value() {
    return gValue;
}

void setValue(int32_t v) {
    gValue = v;
    ++gSetterCalls;
}

class Groups : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        gValue = 0;
        gSetterCalls = 0;
    }
};

TEST_F(Groups, ARadioGroupDrawsItsTitleThenOneRowOfFourteenPerName) {
    RadioGroup group("Card Back", value, setValue, *images);
    for (const char* name : {"Red", "Blue", "Green"}) {
        group.addRadioItem(name);
    }
    gValue = 1;
    int32_t y = 50;
    group.draw(screen, y);
    // The title takes 16 pixels and each name 14, so drawing moves y from 50 to 108, where a next
    // group could go on.
    EXPECT_EQ(y, 50 + 16 + 3 * 14);
    EXPECT_TRUE(touched(20, 50, 60, 63));  // the title
    EXPECT_EQ(pixel(20, 66), kUnchosenMark);
    EXPECT_EQ(pixel(29, 75), kUnchosenMark);
    EXPECT_EQ(pixel(20, 80), kChosenMark);
    EXPECT_EQ(pixel(20, 94), kUnchosenMark);
    EXPECT_TRUE(touched(40, 66, 80, 79));  // a name
}

TEST_F(Groups, ARadioGroupWhoseChoiceIsOutsideItsListShowsNoChosenMark) {
    RadioGroup group("Card Back", value, setValue, *images);
    group.addRadioItem("Red");
    group.addRadioItem("Blue");
    // One below the first row, one past the last and far outside. The marks must all show as
    // unchosen, and y is set anew each time because drawing moves it.
    for (int32_t chosen : {-1, 2, 100}) {
        gValue = chosen;
        int32_t y = 35;
        group.draw(screen, y);
        EXPECT_EQ(pixel(20, 51), kUnchosenMark);
        EXPECT_EQ(pixel(20, 65), kUnchosenMark);
    }
}

TEST_F(Groups, ARadioRowIsChosenWhateverTheXAndTheTitleRowDoesNothing) {
    RadioGroup group("Card Back", value, setValue, *images);
    for (const char* name : {"Red", "Blue", "Green"}) {
        group.addRadioItem(name);
    }
    struct Case {
        int32_t x;
        int32_t y;
        bool taken;
        int32_t chosen;
    };
    // The group starts at y 100: names at 116, 130 and 144, ending before 158.
    for (Case c : {Case{30, 100, false, -7}, Case{200, 115, false, -7}, Case{0, 116, true, 0},
                   Case{239, 129, true, 0}, Case{120, 130, true, 1}, Case{25, 157, true, 2},
                   Case{25, 158, false, -7}}) {
        gValue = -7;
        int32_t y = 100;
        // The group looks at y alone; limits on x are up to its caller. The last title row is 115,
        // so 116 is the first that chooses. The running y ends at 100 + 16 + 3 * 14 = 158 whether
        // or not the tap was taken.
        EXPECT_EQ(group.stylusUp(Point(c.x, c.y), y), c.taken) << c.x << "," << c.y;
        EXPECT_EQ(gValue, c.chosen) << c.y;
        EXPECT_EQ(y, 158);
    }
}

// The boxes share the room between the labels: from 45 pixels right of the low label's width
// to 215 less the high label's width.
class Level : public Groups {
protected:
    void SetUp() override {
        Groups::SetUp();
        left = TWTextWidth(GetPlainFont(), "slow") + 45;
        right = 215 - TWTextWidth(GetPlainFont(), "fast");
        // Whole-number division: up to nine pixels can be left over right of the last box.
        box = (right - left) / 10;
    }

    LevelItem item{"Animation", 10, "slow", "fast", value, setValue};
    int32_t left = 0;
    int32_t right = 0;
    int32_t box = 0;
};

TEST_F(Level, TheBoxesStartRightOfTheLowLabelOneBoxWidthApart) {
    // Narrower boxes would bring the points read at offset 5 too close to a border for the checks
    // below to hold.
    ASSERT_GE(box, 10);
    gValue = 3;
    item.draw(screen, 100);
    // The name row takes the first 14 pixels of the item, so the boxes start at y 114.
    int32_t row = 114;
    EXPECT_EQ(pixel(left, row + 5), kUntouched);
    // A box covers left + 1 to left + box - 2, which leaves two free columns before the next one.
    // It is 12 pixels high, with its lower border at row + 11.
    EXPECT_EQ(pixel(left + 1, row), 0x0000);             // the first box's border
    EXPECT_EQ(pixel(left + 5, row + 5), 0xFFFF);         // an empty box
    EXPECT_EQ(pixel(left + box - 2, row + 5), 0x0000);   // its right border
    EXPECT_EQ(pixel(left + box - 1, row + 5), kUntouched);
    EXPECT_EQ(pixel(left + box + 1, row + 11), 0x0000);  // the next one's bottom left corner
    EXPECT_EQ(pixel(left + box + 1, row + 12), kUntouched);
    // Levels count from 0, so level 3 is the fourth box.
    EXPECT_EQ(pixel(left + 3 * box + 5, row + 5), 0x0000);  // level 3 is filled
    EXPECT_EQ(pixel(left + 9 * box + 5, row + 5), 0xFFFF);
    EXPECT_EQ(pixel(left + 10 * box, row + 5), kUntouched);
    EXPECT_TRUE(touched(40, row, left - 20, row + 10));  // "slow"
    EXPECT_TRUE(touched(right + 5, row, 219, row + 10));  // "fast", ending at 220
    EXPECT_FALSE(touched(0, 100, 239, 113));             // the name row is the group's to draw
}

TEST_F(Level, ATapOnTheBoxesPicksTheLevelUnderIt) {
    struct Case {
        int32_t x;
        int32_t y;
        int32_t level;
    };
    // The item's name row is y 100 to 113, its boxes 114 to 127.
    for (Case c : {Case{left, 114, 0}, Case{left + box - 1, 120, 0}, Case{left + box, 127, 1},
                   Case{left + 10 * box - 1, 120, 9}, Case{left - 1, 120, -9}, Case{right, 120, -9},
                   Case{left + 5, 128, -9}}) {
        gValue = -9;
        item.stylusUp(Point(c.x, c.y), 100);
        EXPECT_EQ(gValue, c.level) << c.x << "," << c.y;
    }
}

TEST_F(Level, ThePixelsLeftOverRightOfTheLastBoxGiveTheTopLevelItself) {
    // "low" leaves 6 pixels that ten boxes of 12 do not fill.
    LevelItem wide("Animation", 10, "low", "fast", value, setValue);
    int32_t wideLeft = TWTextWidth(GetPlainFont(), "low") + 45;
    int32_t wideBox = (right - wideLeft) / 10;
    // The test needs leftover pixels to tap on; a font whose widths divide evenly would leave
    // none.
    ASSERT_GT(right - wideLeft, 10 * wideBox);
    // With boxes of 12 the two points lie 120 and 125 pixels from the left, and both divide to 10,
    // one above the level of the last box.
    for (int32_t x : {wideLeft + 10 * wideBox, right - 1}) {
        gValue = -9;
        wide.stylusUp(Point(x, 120), 100);
        EXPECT_EQ(gValue, 10) << x;
    }
}

// Off is stored as -1. From there a tap on the name gives half the number of levels, 10 / 2 = 5;
// from a level that is on it goes back to -1. The name row is y 100 to 113, and the x does not
// matter.
TEST_F(Level, ATapOnTheNameSwitchesBetweenOffAndTheMiddleLevel) {
    gValue = -1;
    EXPECT_FALSE(item.isOn());
    item.stylusUp(Point(0, 100), 100);
    EXPECT_EQ(gValue, 5);
    EXPECT_TRUE(item.isOn());
    item.stylusUp(Point(200, 113), 100);
    EXPECT_EQ(gValue, -1);
    gValue = 9;
    item.stylusUp(Point(50, 105), 100);
    EXPECT_EQ(gValue, -1);
}

TEST_F(Level, OffShowsNoFilledBox) {
    gValue = -1;
    item.draw(screen, 100);
    // All boxes are still drawn, but each has to be empty: y 119 is five pixels below their top.
    for (int32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(pixel(left + i * box + 5, 119), 0xFFFF) << i;
    }
}

TEST_F(Level, LabelsThatLeaveNoRoomForBoxesDrawAndTakeNone) {
    // The two labels together use up the room, so there is no width to share among four boxes, and
    // a tap in between must not reach the setter.
    LevelItem crowded("Speed", 4, "a very long low label", "and a long high one", value, setValue);
    crowded.draw(screen, 100);
    EXPECT_EQ(pixel(150, 119), kUntouched);
    gValue = 7;
    crowded.stylusUp(Point(150, 120), 100);
    // With no levels at all there is nothing to pick either. The value set before both taps must
    // survive them.
    LevelItem none("Speed", 0, "slow", "fast", value, setValue);
    none.stylusUp(Point(100, 120), 100);
    EXPECT_EQ(gValue, 7);
}

TEST_F(Groups, AToggleGroupDrawsACheckBoxAndNamePerItemAndTheItemsRows) {
    ToggleGroup group("Options", *images);
    group.addToggleItem("Animation", 10, "slow", "fast", value, setValue);
    group.addToggleItem("Other", 4, "low", "high", nullptr, nullptr);
    gValue = 0;
    int32_t y = 35;
    group.draw(screen, y);
    // Each item takes 28 pixels, one row of 14 for the name and one for its boxes, after 16 for
    // the title.
    EXPECT_EQ(y, 35 + 16 + 2 * 28);
    // The check box is 12 pixels square, from (20, 51) to (31, 62). Level 0 counts as on, since
    // off is -1.
    EXPECT_EQ(pixel(20, 51), kBoxOn);
    EXPECT_EQ(pixel(31, 62), kBoxOn);
    // The first item's boxes start at 51 + 14 = 65, and the point read is five pixels into box 0,
    // both ways.
    EXPECT_EQ(pixel(TWTextWidth(GetPlainFont(), "slow") + 50, 70), 0x0000);  // level 0 of the first item
    EXPECT_EQ(pixel(20, 79), kBoxOff);               // no getter: off
    EXPECT_TRUE(touched(40, 79, 80, 92));
}

TEST_F(Groups, AToggleGroupPassesATapToTheItemUnderItAndStopsThere) {
    ToggleGroup group("Options", *images);
    // This item has no getter or setter, so a tap on it is taken but can change nothing.
    group.addToggleItem("First", 10, "slow", "fast", nullptr, nullptr);
    group.addToggleItem("Second", 10, "slow", "fast", value, setValue);
    struct Case {
        int32_t y;
        bool taken;
        int32_t level;
        int32_t runningY;
    };
    // From y 35: title to 50, the first item 51 to 78, the second 79 to 106.
    for (Case c : {Case{50, false, -3, 107}, Case{60, true, -3, 51}, Case{79, true, -1, 79},
                   Case{100, true, 2, 79}, Case{107, false, -3, 107}}) {
        gValue = -3;
        int32_t y = 35;
        EXPECT_EQ(group.stylusUp(Point(100, c.y), y), c.taken) << c.y;
        EXPECT_EQ(gValue, c.level) << c.y;
        EXPECT_EQ(y, c.runningY) << c.y;
    }
}

int32_t gCustomX = 0;
int32_t gCustomY = 0;

// Keeps only the place it was called with, which is what the test wants to know.
void drawCustom(Surface&, int32_t x, int32_t y) {
    gCustomX = x;
    gCustomY = y;
}

TEST_F(Groups, ACustomGroupDrawsThroughItsFunctionAndTakesNoHeight) {
    CustomGroup group(drawCustom);
    int32_t y = 77;
    group.draw(screen, y);
    // The group leaves y alone and takes no taps, so a group added after it would start at the
    // same height. Its function gets the left edge 20 and the running y.
    EXPECT_EQ(y, 77);
    EXPECT_EQ(gCustomX, 20);
    EXPECT_EQ(gCustomY, 77);
    EXPECT_FALSE(group.stylusUp(Point(100, 80), y));
    EXPECT_EQ(group.title, "");
}

TEST_F(Groups, AddingTheWrongKindOfItemIsReportedAndChangesNothing) {
    ToggleGroup toggle("Options", *images);
    RadioGroup radio("Card Back", value, setValue, *images);
    CustomGroup custom(drawCustom);
    // Each wrong call has to show one message and add nothing. The custom group refuses both
    // kinds, with the toggle group's text for a radio item and the radio group's text for a toggle
    // item, which is why both texts appear twice in the list.
    toggle.addRadioItem("Red");
    radio.addToggleItem("Animation", 10, "slow", "fast", value, setValue);
    custom.addRadioItem("Red");
    custom.addToggleItem("Animation", 10, "slow", "fast", value, setValue);
    EXPECT_EQ(toggle.items.iSize, 0);
    EXPECT_EQ(radio.items.iSize, 0);
    EXPECT_EQ(headless::messageBoxTexts(),
              (std::vector<std::string>{"addRadioItem cannot be used with a toggle group.",
                                        "addToggleItem cannot be used with a radio group.",
                                        "addRadioItem cannot be used with a toggle group.",
                                        "addToggleItem cannot be used with a radio group."}));
}

}  // namespace
