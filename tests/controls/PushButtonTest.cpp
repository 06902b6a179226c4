/*
 * Checks what flat and glossy buttons share: hit testing, visibility, the click action, the press
 * state and the label. Most tests use a flat button from okButton(); the visibility test runs both
 * kinds through the base class pointer. No drawing is compared here beyond whether anything was
 * painted.
 */
#include <gtest/gtest.h>

#include "controls/FlatButton.h"
#include "controls/GlossyButton.h"
#include "graphics/Font.h"
#include "tests/graphics/Canvas.h"

namespace {

// Actions are plain functions, so they count their runs in this global. A test that reads it must
// reset it first.
int actionRuns = 0;

bool countedAction() {
    ++actionRuns;
    return true;
}

bool refusingAction() {
    ++actionRuns;
    return false;
}

FlatButton okButton(int32_t x, int32_t y) {
    return FlatButton(60, 20, "OK", x, y, &GetLargeFont(), 2, 0xE71C, 0xFFFF, 0x4208, 0x0000);
}

// Both far edges are inclusive: a box of 60 x 20 at (160, 285) is hit up to x 220 and y 305, which
// is 61 x 21 points.
TEST(PushButton, TheHitRectangleIsOnePixelWiderAndHigherThanTheBox) {
    FlatButton button = okButton(160, 285);
    EXPECT_TRUE(button.contains(Point(160, 285)));
    EXPECT_TRUE(button.contains(Point(220, 305)));
    EXPECT_FALSE(button.contains(Point(221, 305)));
    EXPECT_FALSE(button.contains(Point(220, 306)));
    EXPECT_FALSE(button.contains(Point(159, 290)));
    EXPECT_FALSE(button.contains(Point(170, 284)));
    EXPECT_EQ(button.hitTest(220, 305), button.contains(Point(220, 305)));
}

// Position plus size passes INT32_MAX here; in 32 bits the far edge would wrap to a negative
// number and the first point would miss.
TEST(PushButton, HitTestsNearTheEndOfTheNumberRangeDoNotWrap) {
    FlatButton button(100, 100, "", INT32_MAX - 10, INT32_MAX - 10, &GetPlainFont(), 1, 0, 0, 0, 0);
    EXPECT_TRUE(button.hitTest(INT32_MAX, INT32_MAX));
    EXPECT_FALSE(button.hitTest(0, 0));
}

TEST(PushButton, AnInvisibleButtonNeitherDrawsNorHitsButStillClicks) {
    actionRuns = 0;
    FlatButton flat = okButton(2, 2);
    GlossyButton glossy(60, 20, "OK", 2, 2, &GetLargeFont(), 2, 0x07E0, 0xFFFF, 0x4208, 0x0000);
    for (PushButton* button : {static_cast<PushButton*>(&flat), static_cast<PushButton*>(&glossy)}) {
        Canvas canvas(70, 30);
        button->setVisible(false);
        button->setAction(countedAction);
        button->draw(canvas.surface);
        EXPECT_TRUE(canvas.changed().empty());
        EXPECT_FALSE(button->contains(Point(30, 10)));
        // Hiding affects drawing and hit tests only, so the action still runs, once for each
        // button.
        EXPECT_TRUE(button->click());
        button->setVisible(true);
        EXPECT_TRUE(button->contains(Point(30, 10)));
    }
    EXPECT_EQ(actionRuns, 2);
}

TEST(PushButton, ClickAnswersWithTheActionOrFalseWithoutOne) {
    actionRuns = 0;
    FlatButton button = okButton(0, 0);
    EXPECT_FALSE(button.click());
    button.setAction(refusingAction);
    // A refusing action gives the same answer as having none; only the run count shows that it was
    // called.
    EXPECT_FALSE(button.click());
    button.setAction(countedAction);
    EXPECT_TRUE(button.click());
    EXPECT_EQ(actionRuns, 2);
}

TEST(PushButton, StartsVisibleUnpressedAndNotHighlighted) {
    FlatButton button = okButton(10, 20);
    EXPECT_TRUE(button.isVisible());
    EXPECT_FALSE(button.isPressed());
    EXPECT_FALSE(button.isHighlighted());
    button.togglePressed();
    EXPECT_TRUE(button.isPressed());
    button.togglePressed();
    EXPECT_FALSE(button.isPressed());
    // The centre is 10 + 60 / 2 = 40 across and 20 + 20 / 2 = 30 down.
    EXPECT_EQ(button.centreX(), 40);
    EXPECT_EQ(button.centreY(), 30);
}

TEST(PushButton, KeepsItsOwnCopyOfTheLabel) {
    char text[] = "Yes";
    FlatButton button(60, 20, text, 0, 0, &GetBoldFont(), 2, 0xE71C, 0xFFFF, 0x4208, 0x0000);
    text[0] = 'N';
    EXPECT_EQ(button.label, "Yes");
    button.setLabel(text);
    // The buffer now reads "Nos", while the label keeps the "Nes" it was given. A null label
    // becomes an empty one.
    text[1] = 'o';
    EXPECT_EQ(button.label, "Nes");
    button.setLabel(nullptr);
    EXPECT_EQ(button.label, "");
}

}  // namespace
