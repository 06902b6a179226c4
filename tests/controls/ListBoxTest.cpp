/*
 * Drives a list box with stylus events and checks its scroll position, thumb, selection and
 * contents. Most tests fill a list with numbered texts, tap it at fixed screen points and read its
 * public fields. The items and their selection flags are parallel lists, and top is the index of
 * the first item in view, so a tapped row stands for item top + row. The last tests rebuild the
 * list through provider functions, which take their input from globals set beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ListBox.h"
#include "controls/ListText.h"

namespace {

// The won-games list of the Select Game panel: at (20, 170), 95 wide, 6 rows. Its scroll column
// starts at x 97; the up arrow is at y 174, the down arrow at y 225.
constexpr int32_t kArrowX = 104;
// The middles of the arrows: 174 + 7 and 225 + 7.
constexpr int32_t kUpY = 181;
constexpr int32_t kDownY = 232;

// Row k of the list is tapped at its middle.
Point rowPoint(int row) {
    // Rows are 11 high and the first starts at y 176, so row 1 is tapped at 176 + 11 + 5 = 192.
    return Point(50, 176 + 11 * row + 5);
}

void fill(ListBox& list, int count) {
    for (int k = 1; k <= count; ++k) {
        list.add(std::to_string(k).c_str());
    }
}

// Both events go to the same point, so a tap on the thumb is a drag of no distance.
void tap(ListBox& list, Point point, int times = 1) {
    for (int k = 0; k < times; ++k) {
        list.stylusDown(point);
        list.stylusUp(point);
    }
}

std::vector<std::string> selectedTexts(const ListBox& list) {
    GVector<const char*> texts = list.selectedItems();
    std::vector<std::string> found;
    for (int32_t k = 0; k < texts.iSize; ++k) {
        // Copying into strings makes the comparisons go by content, not by pointer.
        found.push_back(texts.iData[k]);
    }
    return found;
}

// The height is 6 x 11 + 7 = 73. The thumb starts at y 192, and only once items have been added is
// it found at 189, the first row of the track.
TEST(ListBox, SixRowsAre73PixelsHighWithA35PixelTrack) {
    ListBox list(20, 170, 95, 6, false);
    EXPECT_EQ(list.height, 73);
    EXPECT_EQ(list.upButton.x, 97);
    EXPECT_EQ(list.upButton.y, 174);
    EXPECT_EQ(list.downButton.x, 97);
    EXPECT_EQ(list.downButton.y, 225);
    EXPECT_EQ(list.upButton.width, 14);
    EXPECT_EQ(list.thumb.height, 35);
    EXPECT_EQ(list.thumb.y, 192);
    EXPECT_EQ(list.upButton.label, "\x12");
    EXPECT_EQ(list.downButton.label, "\x13");
}

// The height is 35 x 6 / 12 = 17, rounded down. At top 6 the thumb lies 35 x 6 / 12 = 17 below the
// start of the track.
TEST(ListBox, TheThumbShowsTheShareOfTheItemsInView) {
    ListBox list(20, 170, 95, 6, false);
    fill(list, 12);
    EXPECT_EQ(list.thumb.height, 17);
    EXPECT_EQ(list.thumb.y, 174 + 15);
    tap(list, Point(kArrowX, kDownY), 6);
    EXPECT_EQ(list.top, 6);
    EXPECT_EQ(list.thumb.y, 174 + 15 + 17);
}

TEST(ListBox, TheArrowsStepOneItemAndStopAtTheEnds) {
    ListBox list(20, 170, 95, 6, false);
    fill(list, 12);
    tap(list, Point(kArrowX, kUpY));
    EXPECT_EQ(list.top, 0);
    // With 12 items and 6 rows, top can be at most 6, so the last two of these eight taps change
    // nothing.
    tap(list, Point(kArrowX, kDownY), 8);
    EXPECT_EQ(list.top, 6);
    tap(list, Point(kArrowX, kUpY));
    EXPECT_EQ(list.top, 5);
}

// A page is six items. With 20 items top ends at 14, so paging down from 12 gives 14 and not 18,
// and paging up from 2 gives 0.
TEST(ListBox, TapsOnTheTrackPageBelowAndAboveTheThumb) {
    ListBox list(20, 170, 95, 6, false);
    fill(list, 20);
    // Beside the thumb, right of its column, counts as below its top.
    tap(list, Point(113, 192));
    ASSERT_EQ(list.top, 6);
    tap(list, Point(kArrowX, 224));
    ASSERT_EQ(list.top, 12);
    // The thumb is 10 high at y 210 now.
    ASSERT_EQ(list.thumb.y, 210);
    // A lone stylus up on the thumb is taken but does not page.
    EXPECT_TRUE(list.stylusUp(Point(kArrowX, 205 + 5)));
    EXPECT_EQ(list.top, 12);
    tap(list, Point(kArrowX, 224));
    EXPECT_EQ(list.top, 14);
    tap(list, Point(kArrowX, 195));
    EXPECT_EQ(list.top, 8);
    tap(list, Point(kArrowX, 189), 2);
    EXPECT_EQ(list.top, 0);
    // The up arrow's far row is its own, not the track's.
    tap(list, Point(kArrowX, 224));
    // The up arrow is hit from y 174 to 188 inclusive. This tap therefore steps from 6 to 5, where
    // a page would have gone to 0.
    tap(list, Point(kArrowX, 188));
    EXPECT_EQ(list.top, 5);
}

// Once the thumb is held, moves count wherever the stylus is, even far outside the box, and top is
// held between 0 and the item count less the rows.
TEST(ListBox, DraggingTheThumbKeepsTopWithinTheItems) {
    ListBox list(20, 170, 95, 6, false);
    fill(list, 20);
    EXPECT_TRUE(list.stylusDown(Point(kArrowX, 189)));
    EXPECT_TRUE(list.dragging);
    EXPECT_EQ(list.grabOffset, 0);
    // 7 of the 35 track pixels below the start: 7 x 20 / 35 = 4.
    EXPECT_TRUE(list.stylusMove(Point(kArrowX, 196)));
    EXPECT_EQ(list.top, 4);
    EXPECT_EQ(list.thumb.y, 189 + 7);
    EXPECT_TRUE(list.stylusMove(Point(300, 900)));
    EXPECT_EQ(list.top, 14);
    EXPECT_TRUE(list.stylusMove(Point(kArrowX, -900)));
    EXPECT_EQ(list.top, 0);

    ListBox few(20, 170, 95, 6, false);
    fill(few, 3);
    EXPECT_TRUE(few.stylusDown(Point(kArrowX, 200)));
    EXPECT_TRUE(few.dragging);
    // With fewer items than rows that limit would be 3 - 6 = -3, so it has to stop at 0.
    few.stylusMove(Point(kArrowX, 300));
    EXPECT_EQ(few.top, 0);
}

// The pressed look follows the stylus: moving from one arrow to the other hands it over, and
// leaving the box or lifting the stylus outside clears it.
TEST(ListBox, TheArrowsShowPressedWhileTheStylusIsOnThem) {
    ListBox list(20, 170, 95, 6, false);
    fill(list, 12);
    EXPECT_TRUE(list.stylusDown(Point(kArrowX, kDownY)));
    EXPECT_TRUE(list.downButton.pressed);
    EXPECT_FALSE(list.upButton.pressed);
    EXPECT_TRUE(list.stylusMove(Point(kArrowX, kUpY)));
    EXPECT_FALSE(list.downButton.pressed);
    EXPECT_TRUE(list.upButton.pressed);
    EXPECT_FALSE(list.stylusMove(Point(5, 5)));
    EXPECT_FALSE(list.upButton.pressed);
    list.stylusMove(Point(kArrowX, kUpY));
    EXPECT_FALSE(list.stylusUp(Point(5, 5)));
    EXPECT_FALSE(list.upButton.pressed);
    // The right and lower edges of the box are exclusive: x 115 and y 243 miss, while x 114 and y
    // 242 still hit. The buttons' own hit rectangles include that extra pixel.
    EXPECT_FALSE(list.stylusDown(Point(20 + 95, 200)));
    EXPECT_FALSE(list.stylusDown(Point(50, 170 + 73)));
    EXPECT_TRUE(list.stylusDown(Point(20 + 94, 170 + 72)));
}

TEST(ListBox, ATapSelectsTheRowUnderIt) {
    ListBox list(20, 170, 95, 6, false);
    fill(list, 12);
    tap(list, rowPoint(1));
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"2"}));
    tap(list, rowPoint(3));
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"4"}));
    // Without multi-select, a second tap on the same row keeps it selected.
    tap(list, rowPoint(3));
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"4"}));
    tap(list, Point(kArrowX, kDownY), 2);
    // Two steps down make top 2, so row 0 is item index 2, the text "3".
    tap(list, rowPoint(0));
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"3"}));
    // Above the first row and below the last the nearest row is taken.
    tap(list, Point(50, 171));
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"3"}));
    // (242 - 176) / 11 is 6, one past the last row, so row 5 is used: index 2 + 5, the text "8".
    tap(list, Point(50, 242));
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"8"}));
}

TEST(ListBox, WithMultiSelectATapTogglesItsRow) {
    ListBox list(20, 170, 95, 6, true);
    fill(list, 4);
    tap(list, rowPoint(0));
    tap(list, rowPoint(2));
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"1", "3"}));
    // Taps may empty the selection altogether, which select() on a multi-select list refuses to
    // do.
    tap(list, rowPoint(0));
    tap(list, rowPoint(2));
    EXPECT_TRUE(selectedTexts(list).empty());
}

// Row 5 has no item behind it, so the earlier selection must survive while the event still counts
// as handled.
TEST(ListBox, ATapBelowTheLastItemIsTakenButChangesNothing) {
    ListBox list(20, 170, 95, 6, false);
    fill(list, 3);
    tap(list, rowPoint(1));
    list.stylusDown(rowPoint(5));
    EXPECT_TRUE(list.stylusUp(rowPoint(5)));
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"2"}));
    // The scroll column only scrolls once there is something to scroll.
    EXPECT_TRUE(list.stylusUp(Point(kArrowX, kDownY)));
    EXPECT_EQ(list.top, 0);
}

// Matching is on the whole text, and of two equal texts the first wins: index 1 is selected, not
// 3. The result does not tell whether a text was found; it is false only for null, and an unknown
// text leaves the selection alone.
TEST(ListBox, SelectFindsTheExactText) {
    ListBox list(20, 170, 95, 6, false);
    for (const char* text : {"12", "1", "123", "1"}) {
        list.add(text);
    }
    EXPECT_TRUE(list.select("1"));
    EXPECT_EQ(list.selected.iData[1], true);
    EXPECT_EQ(list.selected.iData[3], false);
    EXPECT_TRUE(list.select("123"));
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"123"}));
    EXPECT_TRUE(list.select("123"));
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"123"}));
    EXPECT_TRUE(list.select("99"));
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"123"}));
    EXPECT_FALSE(list.select(nullptr));
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"123"}));
}

// Selecting an already selected text removes it, unless it is the only one left.
TEST(ListBox, WithMultiSelectSelectNeverRemovesTheLastSelection) {
    ListBox list(20, 170, 95, 6, true);
    fill(list, 3);
    list.select("1");
    list.select("3");
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"1", "3"}));
    list.select("1");
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"3"}));
    list.select("3");
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"3"}));
}

TEST(ListBox, TheOwnerMayClearTheFlagsBeforeSelectingByText) {
    ListBox list(20, 170, 95, 6, false);
    fill(list, 3);
    list.select("2");
    // Stay below iSize here: writing at iSize itself appends an element.
    for (int32_t k = 0; k < list.selected.iSize; ++k) {
        list.selected[k] = false;
    }
    list.select("3");
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"3"}));
}

// The pointers are the list's own and not copies, so they are good only while the list keeps those
// items.
TEST(ListBox, SelectedItemsPointIntoTheList) {
    ListBox list(20, 170, 95, 6, false);
    fill(list, 3);
    list.select("2");
    GVector<const char*> texts = list.selectedItems();
    ASSERT_EQ(texts.iSize, 1);
    EXPECT_EQ(texts.iData[0], list.items.iData[1]);
}

// A null text adds neither an item nor a flag, which keeps the two lists the same length.
TEST(ListBox, AddCopiesAndIgnoresNull) {
    ListBox list(20, 170, 95, 6, false);
    char text[] = "7";
    list.add(text);
    list.add(nullptr);
    text[0] = '8';
    ASSERT_EQ(list.items.iSize, 1);
    EXPECT_EQ(list.selected.iSize, 1);
    EXPECT_STREQ(list.items.iData[0], "7");
}

// Top stays at 3 although no item is left; adding items is what brings it back into range.
TEST(ListBox, ClearEmptiesBothListsAndKeepsTop) {
    ListBox list(20, 170, 95, 6, false);
    fill(list, 20);
    tap(list, Point(kArrowX, kDownY), 3);
    list.select("5");
    list.clear();
    EXPECT_EQ(list.items.iSize, 0);
    EXPECT_EQ(list.selected.iSize, 0);
    EXPECT_EQ(list.top, 3);
    EXPECT_TRUE(selectedTexts(list).empty());
}

TEST(ListBox, ItemsAddedAfterAClearAreNotLeftOutOfSight) {
    ListBox list(20, 170, 95, 6, false);
    fill(list, 20);
    tap(list, Point(kArrowX, kDownY), 9);
    list.clear();
    list.add("(none)");
    EXPECT_EQ(list.top, 0);
    tap(list, rowPoint(0));
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"(none)"}));
}

// A provider of n numbered items that asks for some of them to be selected.
int providedCount = 0;
// Providers are plain functions without state of their own, so each test sets these globals before
// calling refresh(). The strings also have to outlive the call, because the provider hands out
// pointers into them.
std::vector<std::string> providedSelection;

GVector<char*> numbers(GVector<const char*>& toSelect) {
    EXPECT_EQ(toSelect.iSize, 0);
    GVector<char*> texts(4);
    for (int k = 1; k <= providedCount; ++k) {
        // Writing at iSize appends. The 4 given above is no starting count, since 12 provided
        // numbers make a list of exactly 12.
        texts[texts.iSize] = NewListText(std::to_string(k).c_str());
    }
    for (const std::string& text : providedSelection) {
        toSelect[toSelect.iSize] = text.c_str();
    }
    return texts;
}

// This one names its own returned texts as the ones to select.
GVector<char*> selectingItsOwnTexts(GVector<const char*>& toSelect) {
    GVector<char*> texts(4);
    texts[0] = NewListText("10");
    texts[1] = NewListText("20");
    // The same pointer is both an item and a selection request, so its text must still be readable
    // when refresh() does the selecting.
    toSelect[0] = texts[1];
    return texts;
}

TEST(ListBox, RefreshRebuildsTheListFromTheProvider) {
    ListBox list(20, 170, 95, 6, true);
    list.add("old");
    // Without a provider, refresh() leaves the list as it is.
    list.refresh();
    ASSERT_EQ(list.items.iSize, 1);

    providedCount = 12;
    // A requested text that is not in the list is skipped without affecting the others.
    providedSelection = {"3", "9", "missing"};
    list.setProvider(numbers);
    list.refresh();
    ASSERT_EQ(list.items.iSize, 12);
    EXPECT_STREQ(list.items.iData[0], "1");
    EXPECT_STREQ(list.items.iData[11], "12");
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"3", "9"}));
    EXPECT_EQ(list.thumb.height, 17);

    list.setProvider(selectingItsOwnTexts);
    // The earlier selection of "3" and "9" is not carried over to the new items.
    list.refresh();
    EXPECT_EQ(selectedTexts(list), (std::vector<std::string>{"20"}));
}

TEST(ListBox, TopSurvivesARefreshThatKeepsItInRange) {
    ListBox list(20, 170, 95, 6, false);
    providedCount = 20;
    providedSelection = {};
    list.setProvider(numbers);
    list.refresh();
    tap(list, Point(kArrowX, kDownY), 12);
    list.refresh();
    EXPECT_EQ(list.top, 12);
    EXPECT_EQ(list.thumb.y, 174 + 15 + 21);

    providedCount = 9;
    list.refresh();
    // Top 12 is pulled back to 9 - 6 = 3, the last position that still fills all six rows.
    EXPECT_EQ(list.top, 3);
    providedCount = 2;
    list.refresh();
    EXPECT_EQ(list.top, 0);
    EXPECT_EQ(list.thumb.height, 35);
}

}  // namespace
