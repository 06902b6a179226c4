#include <vector>

#include "app/InputState.h"
#include "graphics/Surface.h"
#include "platform/WindowMessages.h"
#include "platform/headless/Headless.h"
#include "tests/app/LoopFixture.h"

namespace {

using Calls = std::vector<std::string>;

TEST_F(Loop, ATapOnTheSplashGoesToTheDealAndTheNextFrameDeals) {
    int32_t storedNumber = settings().gameNumber = 4242;
    headless::scheduleStylusDown(now() + 2, 10, 20);
    headless::scheduleStylusUp(now() + 4, 50, 60);
    runFrame();
    fake::clearCalls();
    runFrame();  // the press is delivered where it was made
    EXPECT_EQ(fake::calls(), (Calls{"menuBar.stylusDown(10,20)", "drawSplash"}));
    fake::clearCalls();
    runFrame();  // then the release ends the splash, and the board is drawn and dealt
    EXPECT_EQ(fake::calls(), (Calls{"rebuildBoardBackground(5)", "drawBoard", "startDealAnimation"}));
    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(settings().state, AppState::dealing);
    EXPECT_EQ(settings().gameNumber, storedNumber);  // the deal keeps the number the last run saved
}

TEST_F(Loop, ReleasesOffTheScreenAreIgnoredByEveryone) {
    settings().state = AppState::playing;
    struct Case {
        int32_t x, y;
        bool taken;
    };
    // The screen is 240 by 320, so 239 and 319 are the last positions taken. 65535 is how -1 looks
    // when it comes through a message.
    for (Case c : {Case{240, 10, false}, Case{10, 320, false}, Case{-1, 5, false}, Case{5, -1, false},
                   Case{65535, 10, false}, Case{239, 319, true}, Case{0, 0, true}}) {
        fake::clearCalls();
        EXPECT_EQ(onStylusUp(gameBoard(), Point(c.x, c.y)), c.taken) << c.x << "," << c.y;
        EXPECT_EQ(fake::calls().empty(), !c.taken) << c.x << "," << c.y;
    }
}

TEST_F(Loop, APressWhileOneIsTrackedIsNotDelivered) {
    settings().state = AppState::playing;
    headless::scheduleStylusDown(now() + 2, 10, 20);
    runFrames(2);
    // The pen is still tracked from the first press, so this one is swallowed and the whole counts
    // as one tap, placed at the release.
    headless::scheduleStylusDown(now() + 2, 30, 40);
    runFrames(2);
    headless::scheduleStylusUp(now() + 2, 70, 80);
    runFrames(2);
    EXPECT_EQ(fake::callsStartingWith("menuBar.stylusDown"), (Calls{"menuBar.stylusDown(10,20)"}));
    EXPECT_EQ(fake::callsStartingWith("menuBar.stylusUp"), (Calls{"menuBar.stylusUp(70,80)"}));
    EXPECT_EQ(fake::callsStartingWith("tapBoard"), (Calls{"tapBoard(70,80)"}));
}

// A movement or a release with nothing pressed reaches no one and keeps no tap waiting: the
// press after it is the next frame's, its release the frame after, as on the handheld.
TEST_F(Loop, StylusEventsWithNothingPressedTakeNoFrame) {
    settings().state = AppState::playing;
    for (uint32_t stray : {msg::mouseMove, msg::leftButtonUp}) {
        fake::clearCalls();
        headless::scheduleMessage(now() + 1, stray, 0, packPosition(5, 5));
        headless::scheduleMessage(now() + 2, stray, 0, packPosition(6, 6));
        headless::scheduleStylusDown(now() + 3, 10, 20);
        headless::scheduleStylusUp(now() + 4, 10, 20);
        runFrames(3);  // the wait, the press, the release
        EXPECT_EQ(fake::callsStartingWith("tapBoard"), (Calls{"tapBoard(10,20)"})) << stray;
        EXPECT_EQ(count("menuBar.stylusMove"), 0u) << stray;
    }
}

TEST_F(Loop, MovementsReachTheMenuBarOnceEachWhileThePenIsDown) {
    headless::scheduleStylusDown(now() + 2, 10, 20);
    runFrames(2);
    headless::scheduleStylusMove(now() + 2, 15, 25);
    // Two frames are enough to deliver the movement; the third shows that it is not repeated.
    runFrames(3);
    EXPECT_EQ(fake::callsStartingWith("menuBar.stylusMove"), (Calls{"menuBar.stylusMove(15,25)"}));
}

TEST_F(Loop, AReleaseTheMenuBarLeavesGoesToTheState) {
    struct Case {
        AppState state;
        AppState stateAfter;
        Calls calls;
        // A running total, since the sounds are not cleared between cases; the won case comes
        // last, so the others expect 0.
        size_t clicksAfter;
    };
    // In state 5 the new game clicks, and the tap clicks once more.
    for (const Case& c : {Case{AppState::dealRequested, AppState::dealRequested, {}, 0},
                          Case{AppState::dealing, AppState::playing, {}, 0},
                          Case{AppState::playing, AppState::playing, {"tapBoard(8,9)"}, 0},
                          Case{AppState::won, AppState::dealing, {"startDealAnimation"}, 1}}) {
        settings().state = c.state;
        fake::clearCalls();
        EXPECT_TRUE(onStylusUp(gameBoard(), Point(8, 9)));
        Calls expected{"menuBar.stylusUp(8,9)"};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(fake::calls(), expected) << "state " << static_cast<uint32_t>(c.state);
        EXPECT_EQ(settings().state, c.stateAfter);
        EXPECT_EQ(clicks(), c.clicksAfter);
    }
    // The won case requested two clicks, but only one of them was heard.
    EXPECT_EQ(clickRequests(), 2u);
}

TEST_F(Loop, AReleaseTheMenuBarTakesNeverReachesTheBoard) {
    settings().state = AppState::playing;
    fake::controls().menuTakesRelease = true;
    onStylusUp(gameBoard(), Point(8, 9));
    EXPECT_EQ(fake::calls(), (Calls{"menuBar.stylusUp(8,9)"}));
    EXPECT_EQ(gameContext().redrawUnderMenu, 0);  // no menu stays open
}

TEST_F(Loop, AMenuThatStaysOpenGetsExactlyOneFrameOfTheBoardBeneathIt) {
    settings().state = AppState::playing;
    fake::controls().menuTakesRelease = true;
    fake::controls().menuOpen = true;
    onStylusUp(gameBoard(), Point(8, 9));
    EXPECT_EQ(gameContext().redrawUnderMenu, 1);
    fake::clearCalls();
    drawFrame(gameBoard());
    drawFrame(gameBoard());
    drawFrame(gameBoard());
    EXPECT_EQ(fake::calls(), (Calls{"drawBoardInPlay", "menuBar.draw", "menuBar.draw"}));
}

TEST_F(Loop, InStateTwoTheRedrawUnderAMenuDrawsNothingAndTheDealWaits) {
    settings().state = AppState::dealRequested;
    gameContext().redrawUnderMenu = 1;
    fake::controls().menuOpen = true;
    drawFrame(gameBoard());
    EXPECT_TRUE(fake::calls().empty());
    drawFrame(gameBoard());
    fake::controls().menuOpen = false;
    drawFrame(gameBoard());
    EXPECT_EQ(fake::calls(), (Calls{"menuBar.draw", "drawBoard", "startDealAnimation"}));
}

TEST_F(Loop, EachStateDrawsItsOwnPicture) {
    Surface& screen = GetScreenSurface();
    // dealRequested is left out because drawing it starts the deal; the test above covers it.
    for (auto [state, call] : {std::pair{AppState::splash, "drawSplash"}, {AppState::dealing, "drawDealStep"},
                               {AppState::playing, "drawBoardInPlay"}, {AppState::won, "drawBoardInPlay"}}) {
        settings().state = state;
        fake::clearCalls();
        renderFrame(gameBoard(), screen);
        EXPECT_EQ(fake::calls(), (Calls{call})) << static_cast<uint32_t>(state);
    }
    // A value outside the states in use draws nothing.
    settings().state = static_cast<AppState>(9);
    fake::clearCalls();
    renderFrame(gameBoard(), screen);
    EXPECT_TRUE(fake::calls().empty());
}

// Drawing only draws: the deal asked for, the end of a deal and the splash's time-out are the
// frame's state changes around its drawing, never the drawing's.
TEST_F(Loop, DrawingTheFrameChangesNoState) {
    Surface& screen = GetScreenSurface();
    gameBoard().startTime = now() - 5000;  // the splash's time is long up
    fake::controls().dealFinished = true;
    for (AppState state : {AppState::splash, AppState::dealRequested, AppState::dealing}) {
        settings().state = state;
        renderFrame(gameBoard(), screen);
        EXPECT_EQ(settings().state, state) << static_cast<uint32_t>(state);
    }
    settings().state = AppState::dealing;
    drawFrame(gameBoard());  // the frame itself ends the finished deal
    EXPECT_EQ(settings().state, AppState::playing);
}

}  // namespace
