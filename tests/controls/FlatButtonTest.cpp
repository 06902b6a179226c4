/*
 * Draws flat buttons on a small canvas and compares the pixels with what is expected. Two tests go
 * through flat(), which turns the colours into letters so that a whole button reads as a picture;
 * the last reads single pixels of a larger button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/FlatButton.h"
#include "graphics/Font.h"
#include "tests/graphics/Canvas.h"

namespace {

using Picture = std::vector<std::string>;

// A 7 x 5 button with a bevel of one pixel and no label, at (1, 1) on a 9 x 7 canvas.
Picture flat(bool pressed, bool highlighted) {
    Canvas canvas(9, 7);
    FlatButton button(7, 5, "", 1, 1, &GetBoldFont(), 1, 0xE71C, 0xFFFF, 0x4208, 0x0000);
    button.setPressed(pressed);
    button.setHighlighted(highlighted);
    button.draw(canvas.surface);
    return canvas.picture({{0xE71C, 'f'}, {0x07E0, 'g'}, {0xFFFF, 'L'}, {0x4208, 'D'}});
}

TEST(FlatButton, IsRaisedWhileUpAndPushedInWhilePressed) {
    // The top and left edges own the corners they share with the other two edges: top right and
    // bottom left are L here and D when pressed.
    EXPECT_EQ(flat(false, false),
              (Picture{".........", ".LLLLLLL.", ".LfffffD.", ".LfffffD.", ".LfffffD.", ".LDDDDDD.", "........."}));
    EXPECT_EQ(flat(true, false),
              (Picture{".........", ".DDDDDDD.", ".DfffffL.", ".DfffffL.", ".DfffffL.", ".DLLLLLL.", "........."}));
}

TEST(FlatButton, AHighlightedButtonShowsAGreenFace) {
    EXPECT_EQ(flat(false, true),
              (Picture{".........", ".LLLLLLL.", ".LgggggD.", ".LgggggD.", ".LgggggD.", ".LDDDDDD.", "........."}));
}

TEST(FlatButton, StyleIsTheDepthOfTheBevel) {
    Canvas canvas(62, 22);
    FlatButton button(60, 20, "", 1, 1, &GetBoldFont(), 2, 0xE71C, 0xFFFF, 0x4208, 0x0000);
    button.setPressed(true);
    button.draw(canvas.surface);
    // The box covers x 1 to 60 and y 1 to 20, so k = 2 checks row 19 and column 59. Row 3 is
    // already face.
    for (int k : {1, 2}) {
        EXPECT_EQ(canvas.at(30, k), 0x4208);
        EXPECT_EQ(canvas.at(k, 10), 0x4208);
        EXPECT_EQ(canvas.at(30, 21 - k), 0xFFFF);
        EXPECT_EQ(canvas.at(61 - k, 10), 0xFFFF);
    }
    EXPECT_EQ(canvas.at(30, 3), 0xE71C);
}

}  // namespace
