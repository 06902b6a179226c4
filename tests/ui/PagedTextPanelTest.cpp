/*
 * Tests how the paged text panel splits text into lines and pages, turns pages by its two arrows
 * and draws headings, body lines and the page count. Behaviour is checked through the panel's
 * fields and the number of clicks recorded. Drawing is checked by building the same picture by
 * hand in a second surface and comparing regions, so expectText() calls must come before
 * sameAsExpected().
 */
#include "tests/support/GameObjects.h"
#include "ui/PagedTextPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/Primitives.h"
#include "graphics/Surface.h"
#include "graphics/Text.h"
#include "persist/SettingsRecord.h"
#include "platform/headless/Headless.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

constexpr uint16_t kBackground = 0xF7BE;

// Lines are joined by newlines with none at the end, so the text has exactly count lines; a count
// of 0 gives an empty string.
std::string numberedLines(int32_t count) {
    std::string text;
    for (int32_t i = 1; i <= count; ++i) {
        text += (i > 1 ? "\n" : "") + ("line " + std::to_string(i));
    }
    return text;
}

// The panel's picture beside one drawn by hand: the frame's background with the expected text.
class PagedText : public testing::Test {
protected:
    void SetUp() override {
        test::makeSettingsRecord(6);
        // Clicks are counted from the recorded sounds, so sound has to be on.
        settingsRecord().soundEnabled = 1;
        TWRectangle(expected, 0, 0, 239, 319, 0, kBackground, kBackground);
    }

    void tap(Panel& panel, int32_t x, int32_t y) {
        panel.stylusDown(Point(x, y));
        panel.stylusUp(Point(x, y));
    }

    // Checks nothing by itself: it only paints into the expected picture. The page count is the
    // one text placed at x 77, and that x selects the different sixth argument it is drawn with.
    void expectText(Font& font, int32_t x, int32_t y, const char* text) {
        drawColouredText(font, expected, x, y, text, x == 77 ? 1 : 0, kBlack);
    }

    // Rows y1 to y2 of the panel against the hand-drawn picture, over columns x1 to x2.
    bool sameAsExpected(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
        // Both ends are included, and 240 is the row width of both surfaces.
        for (int32_t y = y1; y <= y2; ++y) {
            for (int32_t x = x1; x <= x2; ++x) {
                if (screen.pixels[y * 240 + x] != expected.pixels[y * 240 + x]) {
                    return false;
                }
            }
        }
        return true;
    }

    // The click is the only sound played from memory here.
    size_t clicks() const {
        size_t count = 0;
        for (const headless::RecordedSound& sound : headless::sounds()) {
            count += sound.kind == "bytes" ? 1 : 0;
        }
        return count;
    }

    TestDeviceRoot root_;
    Surface screen{240, 320};
    Surface expected{240, 320};
};

TEST_F(PagedText, EighteenLinesMakeAPage) {
    struct Case {
        int32_t lines;
        int32_t pages;
    };
    // Empty text has no lines but still one page; 18 lines fill a page exactly, and the 19th and
    // 37th each begin another.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{18, 1}, Case{19, 2}, Case{36, 2}, Case{37, 3}}) {
        PagedTextPanel panel("Rules", numberedLines(c.lines).c_str());
        EXPECT_EQ(panel.lines.iSize, c.lines);
        EXPECT_EQ(panel.pageCount, c.pages) << c.lines;
        EXPECT_EQ(panel.page, 0);
    }
}

TEST_F(PagedText, LongLinesAreWrappedWithinTheBodyFont) {
    std::string words;
    for (int32_t i = 0; i < 40; ++i) {
        words += "word ";
    }
    PagedTextPanel panel("Help", words.c_str());
    ASSERT_GT(panel.lines.iSize, 1);
    int32_t word = TWTextWidth(GetPlainFont(), "word ");
    // The last line is left out because it holds whatever words remain and may be short.
    for (int32_t i = 0; i + 1 < panel.lines.iSize; ++i) {
        int32_t width = TWTextWidth(GetPlainFont(), panel.lines[i]);
        EXPECT_LT(width, 190) << i;
        // A line this wide has no room for one more word below 190, so lines are filled as far as
        // they go.
        EXPECT_GE(width, 190 - word) << i;
    }
}

// Both page buttons step round the ends, each with the click.
TEST_F(PagedText, ThePageButtonsWrapAroundBothWays) {
    PagedTextPanel panel("Rules", numberedLines(19).c_str());
    // Previous from page 0 wraps to the last page, here 1.
    tap(panel, 25, 295);
    EXPECT_EQ(panel.page, 1);
    EXPECT_EQ(clicks(), 1u);
    tap(panel, 125, 295);
    EXPECT_EQ(panel.page, 0);
    tap(panel, 125, 295);
    EXPECT_EQ(panel.page, 1);
    tap(panel, 125, 295);
    EXPECT_EQ(panel.page, 0);
    EXPECT_EQ(clicks(), 4u);
    // Between the two arrows a tap neither turns nor clicks.
    tap(panel, 80, 295);
    EXPECT_EQ(clicks(), 4u);
    // Leaves the panel on page 1, so that the return to 0 can only come from onOpen().
    tap(panel, 125, 295);
    panel.onOpen();
    EXPECT_EQ(panel.page, 0);
}

// The arrow under the pointer shows pressed while it stays down and follows it; lifted on an
// arrow the page turns, slid off the arrows nothing turns.
TEST_F(PagedText, ThePressedArrowFollowsThePointerAndActsWhereItIsLifted) {
    // Three pages tell the arrows apart: from page 0 next leads to 1 while previous would lead to
    // 2.
    PagedTextPanel panel("Rules", numberedLines(37).c_str());
    panel.stylusDown(Point(25, 295));
    EXPECT_TRUE(panel.previousButton.isPressed());
    panel.stylusMove(Point(125, 295));
    EXPECT_FALSE(panel.previousButton.isPressed());
    EXPECT_TRUE(panel.nextButton.isPressed());
    panel.stylusUp(Point(125, 295));
    EXPECT_EQ(panel.page, 1);
    EXPECT_FALSE(panel.nextButton.isPressed());
    panel.stylusDown(Point(125, 295));
    panel.stylusMove(Point(80, 200));
    EXPECT_FALSE(panel.nextButton.isPressed());
    panel.stylusUp(Point(80, 200));
    EXPECT_EQ(panel.page, 1);
    // Only the lift on an arrow clicked; pressing and sliding made no sound.
    EXPECT_EQ(clicks(), 1u);
}

TEST_F(PagedText, ASecondPageShowsItsLinesAndThePageCount) {
    PagedTextPanel panel("Rules", numberedLines(19).c_str());
    panel.page = 1;
    panel.draw(screen);
    // The 19th line opens the second page, so it stands at the top row of the body.
    expectText(GetPlainFont(), 30, 35, "line 19");
    expectText(GetBoldFont(), 77, 291, "Page 2 of 2");
    EXPECT_TRUE(sameAsExpected(0, 35, 239, 282));
    // The columns between the two arrows, where only the page count may appear.
    EXPECT_TRUE(sameAsExpected(36, 285, 118, 305));
    EXPECT_NE(screen.pixels[295 * 240 + 22], kBackground);   // the previous-page button
    EXPECT_NE(screen.pixels[295 * 240 + 122], kBackground);  // the next-page button
}

TEST_F(PagedText, ASinglePageHasNoPageButtonsYetTheirPlacesStillClick) {
    PagedTextPanel panel("Rules", numberedLines(3).c_str());
    panel.draw(screen);
    // Nothing was added to the expected picture, so this region must be bare background: no arrows
    // and no page count.
    EXPECT_TRUE(sameAsExpected(0, 284, 150, 319));
    tap(panel, 25, 295);
    tap(panel, 125, 295);
    // Stepping either way from the only page wraps back to it, though each tap still clicks.
    EXPECT_EQ(panel.page, 0);
    EXPECT_EQ(clicks(), 2u);
}

TEST_F(PagedText, HeadingsAreBoldAndLessIndentedWithoutTheirMarks) {
    PagedTextPanel panel("Rules", "%%Moving cards\nTap a card, then a pile.\n%\n%%");
    panel.draw(screen);
    expectText(GetBoldFont(), 20, 35, "Moving cards");
    expectText(GetPlainFont(), 30, 48, "Tap a card, then a pile.");
    // The lines holding only "%" and "%%" are not in the expected picture, so comparing the whole
    // body also proves they draw nothing.
    EXPECT_TRUE(sameAsExpected(0, 35, 239, 282));
}

}  // namespace
