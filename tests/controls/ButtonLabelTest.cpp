/*
 * Checks the label of both button looks: where its pixels lie, and that drawing it leaves the font
 * unchanged. Each test runs once for FlatButton and once for GlossyButton, which makeButton builds
 * with the same arguments. The expected label is drawn by TWDrawText on a second canvas, and the
 * two sets of points are compared.
 */
#include <gtest/gtest.h>

#include <memory>

#include "controls/FlatButton.h"
#include "controls/GlossyButton.h"
#include "graphics/Font.h"
#include "graphics/Text.h"
#include "tests/controls/UnusualFont.h"
#include "tests/graphics/Canvas.h"

namespace {

constexpr uint16_t kLabel = 0x001F;

// The label pixels are the ones in the label colour, which neither look uses.
std::set<std::pair<int, int>> labelPixels(const Canvas& canvas) {
    std::set<std::pair<int, int>> points;
    for (const auto& [x, y] : canvas.changed()) {
        if (canvas.at(x, y) == kLabel) {
            points.insert({x, y});
        }
    }
    return points;
}

// The button is 60 wide with its corner at (5, 7), which the expected text position below relies
// on.
std::unique_ptr<PushButton> makeButton(bool glossy, int32_t height, Font& font) {
    if (glossy) {
        return std::make_unique<GlossyButton>(60, height, "OK", 5, 7, &font, 2, 0xE71C, 0xFFFF, 0x4208, kLabel);
    }
    return std::make_unique<FlatButton>(60, height, "OK", 5, 7, &font, 2, 0xE71C, 0xFFFF, 0x4208, kLabel);
}

class ButtonLabel : public testing::TestWithParam<bool> {};

TEST_P(ButtonLabel, IsCentredWithItsGlyphTopsBelowTheMiddle) {
    struct Case {
        int32_t height;
        Font& font;
        int32_t top;
    };
    // LargeFont is 14 high: (20 - 14) / 2 + 1 = 4. PlainFont is 11: (25 - 11) / 2 + 1 = 8.
    for (const Case& c : {Case{20, GetLargeFont(), 4}, Case{25, GetPlainFont(), 8}}) {
        Canvas drawn(80, 40);
        makeButton(GetParam(), c.height, c.font)->draw(drawn.surface);

        Canvas expected(80, 40);
        // The font is shared with other code, so its colour is only borrowed for the expected
        // drawing and put back.
        uint16_t colour = c.font.textColour;
        c.font.textColour = kLabel;
        // The text is centred on x = 5 + 60 / 2 = 35; for the height of 20 its top is 7 + 4 = 11.
        TWDrawText(c.font, expected.surface, 5 + 30, 7 + c.top, "OK", 1);
        c.font.textColour = colour;

        // Without this, two empty sets would compare equal and a missing label could pass.
        EXPECT_FALSE(labelPixels(drawn).empty());
        EXPECT_EQ(labelPixels(drawn), expected.changed()) << c.height;
    }
}

TEST_P(ButtonLabel, DrawingLeavesTheSharedFontAsItWas) {
    UnusualFont font(GetLargeFont());
    // The pressed look is drawn as well, as it must leave the font alone too.
    for (bool pressed : {false, true}) {
        Canvas canvas(80, 40);
        std::unique_ptr<PushButton> button = makeButton(GetParam(), 20, font.font);
        button->setPressed(pressed);
        button->draw(canvas.surface);
        EXPECT_TRUE(font.unchanged());
        EXPECT_FALSE(UnusualFont::drewBackColour(canvas));
    }
}

INSTANTIATE_TEST_SUITE_P(FlatAndGlossy, ButtonLabel, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Glossy" : "Flat"; });

}  // namespace
