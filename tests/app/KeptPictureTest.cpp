#include <string>
#include <vector>

#include "app/GameContext.h"
#include "app/Suspension.h"
#include "platform/headless/Headless.h"
#include "tests/app/LoopFixture.h"
#include "ui/Panel.h"

namespace {

using Calls = std::vector<std::string>;

class KeptPicture : public Loop {
protected:
    // One letter a frame: D drew and presented, - kept the picture and drew nothing, ? drew
    // without presenting.
    std::string framesDrawn(int frames) {
        std::string drawn;
        for (int k = 0; k < frames; ++k) {
            int presents = headless::presentCount();
            fake::clearCalls();
            runFrame();
            bool presented = headless::presentCount() != presents;
            drawn += presented ? 'D' : fake::calls().empty() ? '-' : '?';
        }
        return drawn;
    }
};

TEST_F(KeptPicture, AnIdleBoardIsDrawnOnceAndThenKept) {
    for (AppState state : {AppState::playing, AppState::won}) {
        settings().state = state;
        gameContext().keptPicture.steadyShown = false;
        uint32_t start = now();
        EXPECT_EQ(framesDrawn(6), "D-----");
        EXPECT_EQ(now() - start, 120u);  // the frames keep their pace
    }
}

// A message acts at the latest in the next frame, so both draw, even one that changes nothing.
TEST_F(KeptPicture, AMessageDrawsItsFrameAndTheNext) {
    settings().state = AppState::playing;
    framesDrawn(3);
    headless::scheduleKeyDown(now() + 3, 65);
    EXPECT_EQ(framesDrawn(4), "DD--");
    headless::scheduleKeyUp(now() + 19, 65);
    EXPECT_EQ(framesDrawn(4), "DD--");
}

// The redo acts in the frame after its key: the move redraws the board and flies its card, and
// that frame draws the board after it; the third frame keeps it.
TEST_F(KeptPicture, AKeyCommandIsDrawnInTheFrameItActs) {
    playMovesOnABareBoard(1);
    gameBoard().undoMove();
    framesDrawn(3);
    headless::scheduleKeyDown(now() + 3, 39);
    fake::clearCalls();
    runFrames(3);
    EXPECT_EQ(fake::calls(),
              (Calls{"drawBoardInPlay", "drawBoardInPlay", "flight(AC,(5,101),(34,101),5)", "drawBoardInPlay"}));
    EXPECT_EQ(currentMove(), 0);
}

// A press and a release in one wait reach the board two frames later: the release is input too.
TEST_F(KeptPicture, ATapIsDrawnInTheFrameTheBoardTakesIt) {
    settings().state = AppState::playing;
    framesDrawn(3);
    headless::scheduleStylusDown(now() + 1, 50, 150);
    headless::scheduleStylusUp(now() + 2, 50, 150);
    EXPECT_EQ(framesDrawn(3), "DDD");
    EXPECT_EQ(fake::calls(), (Calls{"menuBar.stylusUp(50,150)", "tapBoard(50,150)", "drawBoardInPlay"}));
    EXPECT_EQ(framesDrawn(2), "D-");
}

// Input that waits behind the stylus's one event a frame is input of the frame that takes it:
// with the stylus held, two more presses (a release the system lost) and a Left in one wait,
// and the undo two frames later is drawn.
TEST_F(KeptPicture, InputLeftForALaterFrameIsDrawnWhereItActs) {
    playMovesOnABareBoard(1);
    headless::scheduleStylusDown(now() + 1, 50, 150);
    framesDrawn(3);
    headless::scheduleStylusDown(now() + 1, 50, 150);
    headless::scheduleStylusDown(now() + 2, 50, 150);
    headless::scheduleKeyDown(now() + 3, 37);
    EXPECT_EQ(framesDrawn(4), "DDD-");
    EXPECT_EQ(currentMove(), -1);
}

TEST_F(KeptPicture, OnlyTheBoardInPlayIsKept) {
    EXPECT_EQ(framesDrawn(3), "DDD");  // the splash
    settings().state = AppState::dealing;
    EXPECT_EQ(framesDrawn(3), "DDD");
    fake::controls().dealFinished = true;
    EXPECT_EQ(framesDrawn(3), "DD-");  // the deal ends in a frame that draws nothing of its own
    fake::controls().menuOpen = true;
    EXPECT_EQ(framesDrawn(3), "DDD");
    fake::controls().menuOpen = false;
    EXPECT_EQ(framesDrawn(2), "D-");
    Panel panel("Test");
    menuBar().activePanel = &panel;
    EXPECT_EQ(framesDrawn(3), "DDD");
    menuBar().activePanel = nullptr;
    gameContext().redrawUnderMenu = 1;
    EXPECT_EQ(framesDrawn(3), "DD-");
}

TEST_F(KeptPicture, AResumedGameIsDrawnAgain) {
    settings().state = AppState::playing;
    framesDrawn(3);
    windowProc(gameContext(), msg::killFocus, 0, 0);
    EXPECT_EQ(framesDrawn(2), "--");
    EXPECT_TRUE(isSuspended(gameContext()));
    windowProc(gameContext(), msg::setFocus, 0, 0);  // as if handled at the end of the last frame
    EXPECT_EQ(framesDrawn(2), "D-");
}

// After a frame that kept its picture the loop sleeps until input comes, and the frame the input
// comes in begins on the beat of the frames that did nothing, so it ends when it would have.
TEST_F(KeptPicture, AfterAKeptFrameTheLoopSleepsUntilInputOnTheBeat) {
    settings().state = AppState::playing;
    EXPECT_EQ(framesDrawn(2), "D-");
    uint32_t start = now();
    headless::scheduleKeyDown(start + 73, 65);
    uint32_t next = nextFrameStart();
    EXPECT_EQ(now(), start + 73);
    EXPECT_EQ(next, start + 60);
    int presents = headless::presentCount();
    runFrameFrom(next);
    EXPECT_EQ(now(), start + 80);
    EXPECT_EQ(headless::presentCount(), presents + 1);
    EXPECT_EQ(nextFrameStart(), now());  // a frame that drew is followed at once
    EXPECT_EQ(framesDrawn(2), "D-");
    start = now();
    EXPECT_EQ(nextFrameStart(), start + 3600000);  // without input it sleeps on, for an hour at most
    EXPECT_EQ(now(), start + 3600000);
}

// A game put away draws nothing; once a frame has passed without input it sleeps as an idle board
// does, and the message that brings it back comes in on the beat.
TEST_F(KeptPicture, ASuspendedGameSleepsUntilInputToo) {
    settings().state = AppState::dealing;
    framesDrawn(2);
    windowProc(gameContext(), msg::killFocus, 0, 0);
    EXPECT_EQ(framesDrawn(1), "-");
    EXPECT_EQ(nextFrameStart(), now());  // the message came in the frame before
    EXPECT_EQ(framesDrawn(1), "-");
    uint32_t start = now();
    headless::scheduleMessage(start + 47, msg::setFocus, 0, 0);
    EXPECT_EQ(nextFrameStart(), start + 40);
    EXPECT_EQ(now(), start + 47);
    runFrameFrom(start + 40);
    EXPECT_FALSE(isSuspended(gameContext()));
    EXPECT_EQ(framesDrawn(1), "D");
}

}  // namespace
