/*
 * Checks how long playSound holds up its caller and what reaches the headless platform, which
 * lists sounds instead of playing them. Time is a virtual clock, so waits compare exactly: 40 ms
 * for the pause, and 300 more when the caller waits for the sound to end. The sound files lie in a
 * device root built anew for each test, where a test may remove or replace them first.
 */
#include "sound/PlaySound.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Clock.h"
#include "platform/headless/Headless.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

class PlaySound : public testing::Test {
protected:
    void SetUp() override { headless::setSoundLength(300); }

    // How long a request held up its caller, on the virtual clock.
    uint32_t play(int32_t number, bool enabled) {
        uint32_t before = GetTickCount();
        playSound(static_cast<SoundId>(number), enabled);
        return GetTickCount() - before;
    }

    TestDeviceRoot root_;
};

TEST_F(PlaySound, DisabledOrNumberZeroReturnsAtOnceButTheAlarmStillSounds) {
    EXPECT_EQ(play(1, false), 0u);
    EXPECT_EQ(play(6, false), 0u);
    EXPECT_EQ(play(0, true), 0u);
    EXPECT_TRUE(headless::sounds().empty());
    EXPECT_EQ(play(7, true), 40u + 300u);
    ASSERT_EQ(headless::sounds().size(), 1u);
    EXPECT_EQ(headless::sounds()[0].path, "\\Windows\\TarnwickSoftware_GameOver.wav");
}

// The second request comes while the first sound's 300 ms still run. Moving the clock on by 300
// puts the third past their end.
TEST_F(PlaySound, ASecondClickWhileTheFirstPlaysIsDropped) {
    EXPECT_EQ(play(1, true), 40u);
    EXPECT_EQ(play(1, true), 40u);
    headless::setTickCount(GetTickCount() + 300);
    play(2, true);
    ASSERT_EQ(headless::sounds().size(), 3u);
    EXPECT_EQ(headless::sounds()[0].outcome, "played");
    EXPECT_EQ(headless::sounds()[1].outcome, "dropped");
    EXPECT_EQ(headless::sounds()[2].outcome, "played");
    EXPECT_EQ(headless::sounds()[0].size, 4u);  // the whole file, from memory
}

TEST_F(PlaySound, TheFanfareHoldsUpTheCallerForItsLength) {
    EXPECT_EQ(play(6, true), 340u);
    EXPECT_EQ(headless::sounds().at(0).kind, "file sync");
    EXPECT_EQ(headless::sounds().at(0).path, "\\Windows\\TarnwickSoftware_GameWon.wav");
}

// A failed load must not be remembered. The size of 8 is that of the file written between the
// requests.
TEST_F(PlaySound, AMissingClickFileIsTriedAgainAtEveryRequest) {
    std::string click = "Windows/TarnwickSoftware_ButtonClick.wav";
    std::filesystem::remove(root_.path / click);
    play(1, true);
    play(1, true);
    EXPECT_TRUE(headless::sounds().empty());
    root_.write(click, "RIFF....");
    play(1, true);
    ASSERT_EQ(headless::sounds().size(), 1u);
    EXPECT_EQ(headless::sounds()[0].size, 8u);
}

// The missing file is still requested by its path, and the caller waits for the pause alone.
TEST_F(PlaySound, TheErrorSoundFallsBackToTheDefaultSound) {
    std::filesystem::remove(root_.path / "Windows/Default.wav");
    EXPECT_EQ(play(4, true), 40u);
    ASSERT_EQ(headless::sounds().size(), 1u);
    EXPECT_EQ(headless::sounds()[0].path, "\\Windows\\Default.wav");
    EXPECT_EQ(headless::sounds()[0].outcome, "default");
}

// Unlike number 0, which returns at once, these still cost the 40 ms.
TEST_F(PlaySound, NumbersOutsideTheTablePlayNothingAfterThePause) {
    for (int32_t number : {3, 5, 8, -1}) {
        EXPECT_EQ(play(number, true), 40u) << number;
    }
    EXPECT_TRUE(headless::sounds().empty());
}

}  // namespace
