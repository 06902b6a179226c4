#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/WindowMessages.h"
#include "tests/app/LoopFixture.h"
#include "tests/support/FrameTap.h"
#include "tests/support/SaveFaults.h"

namespace {

constexpr int32_t kRestartKey = 38;

class FailedSave : public Loop {
protected:
    // From the splash to the board in play.
    void SetUp() override {
        Loop::SetUp();
        fake::controls().dealFinished = true;
        tapThroughFrames(Point(120, 160));
        runFrames(2);
        ASSERT_EQ(settings().state, AppState::playing);
        fake::clearCalls();
    }

    // The restart key saves; the deal it starts ends in the frame after.
    size_t boxesAfterARestart() {
        headless::scheduleKeyDown(now() + 1, kRestartKey);
        runFrames(4);
        EXPECT_EQ(settings().state, AppState::playing);
        size_t boxes = count("ShowMessageBox");
        fake::clearCalls();
        return boxes;
    }
};

// Told once in the run, over the board: later failures, a save that succeeds and a failure
// after it say nothing more on the screen.
TEST_F(FailedSave, OnAReadOnlyRootIsShownOnceWithItsReason) {
    refuseSaves(EROFS);
    headless::scheduleKeyDown(now() + 1, kRestartKey);
    runFrames(4);
    EXPECT_EQ(fake::callsStartingWith("ShowMessageBox"),
              std::vector<std::string>{
                  "ShowMessageBox(Could not save your games:\nRead-only file system,Problem:,4,4000)"});
    fake::clearCalls();
    EXPECT_EQ(boxesAfterARestart(), 0u);
    refuseSaves(0);
    EXPECT_EQ(boxesAfterARestart(), 0u);
    refuseSaves(ENOSPC);
    EXPECT_EQ(boxesAfterARestart(), 0u);
}

TEST_F(FailedSave, OfAWonGamesFileThatIsAFolderIsShown) {
    std::filesystem::remove(root_.path / TestDeviceRoot::kWonGamesFile);
    std::filesystem::create_directory(root_.path / TestDeviceRoot::kWonGamesFile);
    headless::scheduleKeyDown(now() + 1, kRestartKey);
    runFrames(4);
    EXPECT_EQ(fake::callsStartingWith("ShowMessageBox"),
              std::vector<std::string>{"ShowMessageBox(Could not save your games:\nIs a directory,Problem:,4,4000)"});
}

// A box never stands over a game put away: it waits for the game to come back.
TEST_F(FailedSave, WaitsWhileTheGameIsSuspended) {
    refuseSaves(EROFS);
    headless::scheduleMessage(now() + 1, msg::killFocus, 0, 0);
    runFrames(3);
    EXPECT_EQ(count("ShowMessageBox"), 0u);
    headless::scheduleMessage(now() + 1, msg::setFocus, 0, 0);
    runFrames(3);
    EXPECT_EQ(count("ShowMessageBox(Could not save your games:\nRead-only file system"), 1u);
}

}  // namespace
