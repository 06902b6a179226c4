#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "controls/ListBox.h"
#include "graphics/Font.h"
#include "graphics/Text.h"
#include "tests/controls/UnusualFont.h"
#include "tests/graphics/Canvas.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// A 6-row list at (2, 2), 95 wide: 73 high, the scroll column from x 77 (its buttons at x 79,
// the up arrow at y 6, the down arrow at y 57), the first row's glyph tops on y 6.
struct Drawn {
    explicit Drawn(int count, int scrolledDown = 0) : list(2, 2, 95, 6, false) {
        for (int k = 1; k <= count; ++k) {
            list.add(std::to_string(k).c_str());
        }
        list.top = scrolledDown;
    }

    Canvas& draw() {
        list.draw(canvas.surface);
        return canvas;
    }

    ListBox list;
    Canvas canvas{100, 78};
};

// The black text pixels left of the scroll column.
Pixels rowText(const Canvas& canvas) {
    Pixels points;
    for (const auto& [x, y] : canvas.changed()) {
        if (x < 77 && canvas.at(x, y) == 0x0000) {
            points.insert({x, y});
        }
    }
    return points;
}

// One character drawn centred on the column.
Pixels glyph(char c, int centre, int rowTop) {
    Canvas canvas(100, 78);
    Font& font = GetPlainFont();
    font.textColour = 0x0000;
    const char one[2] = {c, '\0'};
    TWDrawText(font, canvas.surface, centre, rowTop, one, 1);
    font.textColour = 0xFFFF;
    return canvas.changed();
}

// A number drawn with its last digit centred 15 pixels left of the scroll buttons.
Pixels number(int value, int rowTop) {
    Pixels points;
    std::string text = std::to_string(value);
    int centre = 64 - 7 * (static_cast<int>(text.size()) - 1);
    for (char c : text) {
        Pixels one = glyph(c, centre, rowTop);
        points.insert(one.begin(), one.end());
        centre += 7;
    }
    return points;
}

TEST(ListBoxDrawing, TextsAreRightAlignedInSevenPixelCells) {
    Drawn drawn(0);
    drawn.list.add("1234");
    Pixels expected;
    for (const auto& [c, centre] : {std::pair{'1', 64 - 21}, {'2', 64 - 14}, {'3', 64 - 7}, {'4', 64}}) {
        Pixels one = glyph(c, centre, 6);
        expected.insert(one.begin(), one.end());
    }
    EXPECT_EQ(rowText(drawn.draw()), expected);
}

TEST(ListBoxDrawing, RowsStartAtTopAndStopAfterRowsOrItems) {
    Drawn drawn(8, 2);
    Pixels expected;
    for (int row = 0; row < 6; ++row) {
        Pixels line = number(row + 3, 6 + 11 * row);
        expected.insert(line.begin(), line.end());
    }
    EXPECT_EQ(rowText(drawn.draw()), expected);

    Drawn few(2);
    Pixels two = number(1, 6);
    Pixels second = number(2, 17);
    two.insert(second.begin(), second.end());
    EXPECT_EQ(rowText(few.draw()), two);
}

TEST(ListBoxDrawing, ASelectedRowIsBackedByTheSelectionColour) {
    Drawn drawn(3);
    drawn.list.select("2");
    Canvas& canvas = drawn.draw();
    // Row 1 has its glyph tops on y 17; the band runs from the row above to the font's last row.
    for (int y = 16; y <= 27; ++y) {
        for (int x = 4; x <= 94; ++x) {
            uint16_t colour = canvas.at(x, y);
            EXPECT_TRUE(colour == 0x07E0 || colour == 0x0000) << x << ", " << y;
        }
    }
    EXPECT_EQ(canvas.at(4, 16), 0x07E0);
    EXPECT_EQ(canvas.at(94, 27), 0x07E0);
    EXPECT_NE(canvas.at(3, 20), 0x07E0);
    EXPECT_NE(canvas.at(95, 20), 0x07E0);
    EXPECT_NE(canvas.at(10, 15), 0x07E0);
    EXPECT_NE(canvas.at(10, 28), 0x07E0);
}

TEST(ListBoxDrawing, TheScrollColumnShowsOnlyWithMoreItemsThanRows) {
    Drawn six(6);
    Canvas& plain = six.draw();
    for (int y = 4; y <= 72; ++y) {
        for (int x = 77; x <= 94; ++x) {
            EXPECT_EQ(plain.at(x, y), 0xE71C) << x << ", " << y;
        }
    }

    Drawn seven(7);
    Canvas& scrolling = seven.draw();
    EXPECT_EQ(scrolling.at(77, 4), 0xFFFF);
    EXPECT_EQ(scrolling.at(94, 72), 0x4208);
    // The one-pixel rims around the buttons, lit on the top and left.
    EXPECT_EQ(scrolling.at(78, 5), 0xC618);
    EXPECT_EQ(scrolling.at(78, 56), 0xC618);
    EXPECT_EQ(scrolling.at(93, 71), 0x4208);
    EXPECT_EQ(scrolling.at(78, 40), 0xC618);
    // The buttons themselves: raised, the thumb 30 high from y 21.
    EXPECT_EQ(scrolling.at(79, 6), 0xFFFF);
    EXPECT_EQ(scrolling.at(79, 57), 0xFFFF);
    EXPECT_EQ(scrolling.at(79, 21), 0xFFFF);
    EXPECT_EQ(scrolling.at(92, 50), 0x4208);
    EXPECT_EQ(scrolling.at(92, 51), 0x4208);
    for (const auto& [x, y] : scrolling.changed()) {
        EXPECT_NE(scrolling.at(x, y), 0xF800) << x << ", " << y;
    }
}

TEST(ListBoxDrawing, TheBoxIsSunkenWithADoubleEdge) {
    Drawn empty(0);
    Canvas& canvas = empty.draw();
    for (int k : {2, 3}) {
        EXPECT_EQ(canvas.at(40, k), 0x4208);
        EXPECT_EQ(canvas.at(k, 40), 0x4208);
        EXPECT_EQ(canvas.at(40, 76 - k), 0xFFFF);
        EXPECT_EQ(canvas.at(98 - k, 40), 0xFFFF);
    }
    EXPECT_EQ(canvas.at(40, 40), 0xE71C);
    EXPECT_EQ(canvas.at(40, 75), Canvas::kBackground);
}

TEST(ListBoxDrawing, DrawingLeavesTheSharedFontAsItWas) {
    UnusualFont font(GetPlainFont());
    Drawn drawn(9);
    drawn.list.select("1");
    Canvas& canvas = drawn.draw();
    EXPECT_TRUE(font.unchanged());
    EXPECT_FALSE(UnusualFont::drewBackColour(canvas));
}

}  // namespace
