/*
 * Tests the message box through the scripted host: what it draws, what closes it and when, and how
 * its sound and the settings affect that. Taps and keys are scheduled against start_ before show()
 * is called, then show() reports the milliseconds gone since start_. Tests of closing check that
 * number, and tests of drawing read pixels from the back buffer.
 */
#include "tests/support/GameObjects.h"
#include "ui/MessageBox.h"

#include <gtest/gtest.h>

#include "graphics/Surface.h"
#include "persist/SettingsRecord.h"
#include "platform/KeyCodes.h"
#include "platform/headless/Headless.h"
#include "tests/ui/BlockingBoxFixture.h"

namespace {

class MessageBox : public BlockingBoxTest {
protected:
    // Sound 0 plays nothing and needs no settings record. The result counts from start_, not from
    // the call, so a test showing a second box and timing it must reset start_ first.
    uint32_t show(const char* text, int32_t sound = 0, int32_t timeOut = 2000) {
        ShowMessageBox(GetScreenSurface(), text, "Game Over", static_cast<SoundId>(sound), timeOut);
        host_.playQueued();
        return GetTickCount() - start_;
    }
};

TEST_F(MessageBox, DrawsItsBodyAndTitleBarAndIsPresented) {
    show("You Won!");
    EXPECT_EQ(pixel(40, 128), 0x001F);   // the title bar
    EXPECT_EQ(pixel(40, 160), 0xFFFF);   // the body
    EXPECT_EQ(pixel(35, 160), 0x001F);   // the body's edge
    EXPECT_EQ(pixel(120, 203), 0x001F);  // the bottom edge of a one-line box
    EXPECT_EQ(pixel(120, 204), kUntouched);
    EXPECT_EQ(pixel(34, 160), kUntouched);
    EXPECT_EQ(headless::presentCount(), 1);
}

TEST_F(MessageBox, EachMoreLineMakesItFourteenPixelsTaller) {
    // The text wraps to four lines: three more than the one-line box, so its bottom edge moves
    // from row 203 to 203 + 3 * 14 = 245.
    show("There is only enough room to move 4 cards, and you need to move 9. Tap to go on playing.");
    EXPECT_EQ(pixel(120, 245), 0x001F);
    EXPECT_EQ(pixel(120, 246), kUntouched);
}

TEST_F(MessageBox, ReturnsAfterItsTimeOutWhenNothingTouchesIt) {
    // A key other than Enter or Escape must not cut the wait short.
    headless::scheduleKeyDown(start_ + 100, 37);
    uint32_t waited = show("Thank you for playing");
    EXPECT_GE(waited, 2000u);
    EXPECT_LE(waited, 2002u);
}

TEST_F(MessageBox, ATapClosesItAtOnce) {
    headless::scheduleStylusDown(start_ + 500, 10, 10);
    uint32_t waited = show("You Won!");
    EXPECT_GE(waited, 500u);
    EXPECT_LE(waited, 502u);
}

TEST_F(MessageBox, EnterOrEscapeClosesItAtOnceAndAKeyFromBeforeItDoesNot) {
    headless::scheduleKeyDown(start_, key::enter);
    // Delivers the Enter before the box exists, so it counts as typed earlier.
    host_.pumpMessages();
    headless::scheduleKeyDown(start_ + 300, key::escape);
    uint32_t waited = show("You Won!");
    EXPECT_GE(waited, 300u);
    EXPECT_LE(waited, 302u);
    start_ = GetTickCount();
    headless::scheduleKeyDown(start_ + 200, key::enter);
    waited = show("You Won!");
    EXPECT_GE(waited, 200u);
    EXPECT_LE(waited, 202u);
}

TEST_F(MessageBox, APressAlreadyPendingDoesNotCloseIt) {
    host_.events.push_back({ScriptedFrameHost::Event::Kind::press, 0, Point(10, 10)});
    EXPECT_GE(show("You Won!"), 2000u);
}

// The fanfare is heard to its end, after its pause, before the box takes a tap; the time-out
// counts from when the box was shown.
TEST_F(MessageBox, ATapDuringItsFanfareClosesItOnlyOnceTheFanfareHasEnded) {
    test::makeSettingsRecord(6);
    headless::setSoundLength(300);
    headless::scheduleStylusDown(start_ + 100, 10, 10);
    // The tap at 100 has to wait for the sound, which ends 40 ms later than its own length.
    EXPECT_EQ(show("You Won!", 6), 341u);
    headless::setSoundLength(3000);
    start_ = GetTickCount();
    // By 3040 the 2000 ms time-out has already run out, so no further wait is added.
    EXPECT_EQ(show("You Won!", 6), 3040u);
}

TEST_F(MessageBox, PlaysItsSoundOnlyWhenSoundIsOn) {
    test::makeSettingsRecord(6);
    settingsRecord().soundEnabled = 0;
    show("You Won!", 6);
    EXPECT_TRUE(headless::sounds().empty());
    settingsRecord().soundEnabled = 1;
    show("You Won!", 6);
    // One sound after two boxes shows the muted one added none.
    ASSERT_EQ(headless::sounds().size(), 1u);
    EXPECT_EQ(headless::sounds()[0].path, "\\Windows\\TarnwickSoftware_GameWon.wav");
}

TEST_F(MessageBox, WithoutASoundItNeedsNoSettings) {
    EXPECT_EQ(settingsRecordIfMade(), nullptr);
    show("Configuration Error.\nRecovering baseline config...!");
    EXPECT_EQ(settingsRecordIfMade(), nullptr);
    EXPECT_EQ(pixel(120, 231), 0x001F);  // three lines: the second is cut after "baseline"
}

}  // namespace
