#include <vector>

#include "app/GameContext.h"
#include "app/InputState.h"
#include "app/Suspension.h"
#include "platform/WindowMessages.h"
#include "app/WindowProc.h"
#include "platform/headless/Headless.h"
#include "rules/CardText.h"
#include "tests/app/LoopFixture.h"

namespace {

TEST_F(Loop, StartUpDrawsTheSplashOnceWithoutPresenting) {
    EXPECT_EQ(settings().state, AppState::splash);
    EXPECT_EQ(headless::presentCount(), 0);
}

// The wait is on the queue until the frame is due, with a message in the middle or without;
// the frame ends with its yield.
TEST_F(Loop, AFrameLastsTwentyMillisecondsWaitedOnTheQueue) {
    size_t sleepsBefore = headless::sleeps().size();
    uint32_t start = now();
    // Key 40 is the exit key, yet the frame completes, because the command would act only in the
    // next one.
    headless::scheduleKeyDown(start + 7, 40);
    runFrame();
    EXPECT_EQ(now() - start, 20u);
    std::vector<uint32_t> sleeps(headless::sleeps().begin() + static_cast<long>(sleepsBefore),
                                 headless::sleeps().end());
    EXPECT_EQ(sleeps, (std::vector<uint32_t>{0}));
    EXPECT_EQ(fake::calls(), (std::vector<std::string>{"drawSplash"}));
    EXPECT_EQ(headless::presentCount(), 1);
}

TEST_F(Loop, TheTickCountWrappingChangesNothing) {
    // This is 13 ms before the count wraps, so a frame of 20 ms ends at 7.
    headless::setTickCount(0xFFFFFFF3u);
    runFrame();
    EXPECT_EQ(now(), 7u);
    runFrame();
    EXPECT_EQ(now(), 27u);
}

TEST_F(Loop, AKeyPressedAndReleasedWithinOneWaitActsOnceAtTheNextFrame) {
    playMovesOnABareBoard(3);
    headless::scheduleKeyDown(now() + 6, 37);
    headless::scheduleKeyUp(now() + 7, 37);
    runFrame();
    // Three moves leave the index at 2, and the key has only been received so far; the undo then
    // brings it to 1.
    EXPECT_EQ(currentMove(), 2);
    runFrames(3);
    EXPECT_EQ(currentMove(), 1);
}

// Each press acts once, a held key's repeats too: three in one wait are three redos.
TEST_F(Loop, EachPressOfAKeyActsOnceAlsoWhenSeveralComeInOneWait) {
    playMovesOnABareBoard(11);
    uint32_t start = now();
    for (uint32_t k = 0; k < 10; ++k) {
        headless::scheduleKeyDown(start + 100 * k, 37);
    }
    for (uint32_t k = 0; k < 3; ++k) {
        headless::scheduleKeyDown(start + 1101 + k, 39);  // three repeats in one wait
    }
    headless::scheduleKeyUp(start + 1000, 37);
    runFrames(60);
    EXPECT_EQ(count("flight"), 3u);  // only the redos fly a card
    EXPECT_EQ(currentMove(), 10 - 10 + 3);
}

// The handheld acted on its commands in a fixed order, undo first, and the redo after it flew
// the card back; here the redo typed before the undo finds nothing to redo, and the restart
// typed last deals, out of the splash with the theme's tile; the frame then draws the deal.
TEST_F(Loop, KeyCommandsActInAnyStateInTheOrderTheyCame) {
    playMovesOnABareBoard(2);
    settings().state = AppState::splash;
    for (int32_t code : {39, 37, 38}) {
        headless::scheduleKeyDown(now() + 1, code);
    }
    runFrames(2);
    std::vector<std::string> commands;
    for (const std::string& call : fake::calls()) {
        if (call != "drawSplash") {
            commands.push_back(call);
        }
    }
    EXPECT_EQ(commands, (std::vector<std::string>{"rebuildBoardBackground(5)", "startDealAnimation", "drawDealStep"}));
    EXPECT_EQ(settings().state, AppState::dealing);
    EXPECT_EQ(currentMove(), -1);
}

TEST_F(Loop, ACodeStoredTwiceActsForBothButtons) {
    resetInputState(gameContext().input, DefaultKeys{38, 40, 37, 37, 193});
    playMovesOnABareBoard(2);
    headless::scheduleKeyDown(now() + 1, 37);
    runFrames(2);
    EXPECT_EQ(count("flight"), 1u);  // undone, then done again with a flight
    EXPECT_EQ(currentMove(), 1);
}

TEST_F(Loop, F4ReleasedWithinTheWaitMakesNoRequestButHeldItSuspends) {
    headless::scheduleKeyDown(now() + 3, 115);
    headless::scheduleKeyUp(now() + 8, 115);
    runFrames(2);
    EXPECT_FALSE(isSuspended(gameContext()));
    headless::scheduleKeyDown(now() + 3, 115);
    runFrames(2);
    EXPECT_TRUE(isSuspended(gameContext()));
    EXPECT_EQ(headless::minimizeCount(), 1);
}

TEST_F(Loop, Key223SuspendsDuringTheWaitAndNothingIsDrawn) {
    headless::scheduleKeyDown(now() + 3, 223);
    runFrame();
    EXPECT_TRUE(isSuspended(gameContext()));
    EXPECT_EQ(headless::presentCount(), 0);
    EXPECT_TRUE(fake::calls().empty());
}

TEST_F(Loop, WhileSuspendedFramesRunCommandsButDrawNothing) {
    playMovesOnABareBoard(1);
    windowProc(gameContext(), msg::killFocus, 0, 0);
    headless::scheduleKeyDown(now() + 1, 37);
    uint32_t start = now();
    runFrames(2);
    EXPECT_GE(now() - start, 40u);
    EXPECT_TRUE(fake::calls().empty());
    EXPECT_EQ(currentMove(), -1);
    EXPECT_EQ(headless::presentCount(), 0);
    windowProc(gameContext(), msg::setFocus, 0, 0);
    runFrame();
    EXPECT_EQ(headless::presentCount(), 1);
}

TEST_F(Loop, APressThatArrivesDuringTheFramesOwnWorkIsDropped) {
    playMovesOnABareBoard(1);
    gameBoard().undoMove();
    fake::controls().duringFlight = [] {
        headless::scheduleStylusDown(GetTickCount(), 5, 5);
        pumpMessages(gameContext());
    };
    headless::scheduleKeyDown(now() + 1, 39);
    runFrames(3);
    EXPECT_EQ(count("flight"), 1u);
    EXPECT_EQ(currentMove(), 0);
    EXPECT_EQ(count("menuBar.stylusDown"), 0u);
}

TEST_F(Loop, TheRestartKeyOnTheSplashDealsTheStoredNumberAtOnce) {
    settings().gameNumber = 617;
    headless::scheduleKeyDown(now() + 1, 38);
    runFrames(2);
    EXPECT_EQ(count("startDealAnimation"), 1u);
    EXPECT_EQ(settings().state, AppState::dealing);
    EXPECT_EQ(settings().gameNumber, 617);
    PokerShoe reference(1);
    reference.shuffle(617);
    for (int32_t k = 0; k < 52; ++k) {
        // Cards are dealt row by row across eight columns: card 10 lies in column 2, row 1.
        EXPECT_EQ(cardText(*gameBoard().columns[k % 8][k / 8]), cardText(*reference.cards[k])) << k;
    }
}

TEST(LoopDeathTest, TheExitKeySavesSaysGoodbyeAndEnds) {
    TestDeviceRoot root;
    ASSERT_TRUE(openProgram());
    ASSERT_TRUE(beginMainLoop());
    settingsRecord().gamesPlayed = 3;
    fake::controls().echo = true;
    headless::scheduleKeyDown(GetTickCount() + 1, 40);
    // The two frames run in a child process: the first receives the key, the second acts on it.
    // The parent sees the save only through the file on disk.
    EXPECT_EXIT(
        {
            runFrame();
            runFrame();
        },
        testing::ExitedWithCode(0), "ShowMessageBox\\(Thank you for playing,Freecell,0,2000\\)\n$");
    EXPECT_NE(root.registryText().find("\"GamesPlayed\"=dword:00000003"), std::string::npos);
}

}  // namespace
