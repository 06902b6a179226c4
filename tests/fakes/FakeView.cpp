/*
 * Keeps one log of calls and one set of controls for the whole test program, and has the recording
 * view write to the first and answer from the second. A test sets the controls, runs game code
 * that reaches the view through the handler installed at test start, then compares the logged
 * lines. A listener registered with GoogleTest renews this shared state around each test, so tests
 * need no set-up call of their own.
 */
#include "tests/fakes/FakeView.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "board/GameSession.h"
#include "persist/SettingsRecord.h"
#include "rules/Card.h"
#include "rules/CardText.h"
#include "rules/GameBoard.h"
#include "tests/support/GameObjects.h"

namespace fake {
namespace {

std::vector<std::string> gCalls;
Controls gControls;

}  // namespace

void record(const std::string& call) {
    gCalls.push_back(call);
    if (gControls.echo) {
        std::fprintf(stderr, "%s\n", call.c_str());
    }
}

std::string at(Point point) {
    return "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")";
}

Controls& controls() {
    return gControls;
}

// The reference is to the live log, so it shows later calls too and is emptied by clearCalls; copy
// it to compare before and after.
const std::vector<std::string>& calls() {
    return gCalls;
}

void clearCalls() {
    gCalls.clear();
}

void reset() {
    gCalls.clear();
    // Assigning fresh controls also drops the callbacks, which may have captured locals of a test
    // that has ended.
    gControls = Controls{};
}

std::vector<std::string> callsStartingWith(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& call : gCalls) {
        // Searching backwards from position 0 can match only at the start, so "draw" finds
        // "drawBoard" but not "redrawBoard". An empty prefix matches every call.
        if (call.rfind(prefix, 0) == 0) {
            found.push_back(call);
        }
    }
    return found;
}

int32_t RecordingView::animationFrames() {
    return gControls.flightFrames;
}

// With the frame loop's drawing in its place, that drawing records its own calls.
void RecordingView::redrawBoard() {
    if (gControls.onRedraw) {
        gControls.onRedraw();
    } else {
        record("redrawBoard");
    }
}

void RecordingView::flyCard(Card* card, Point from, Point to, int32_t frames) {
    record("flight(" + (card == nullptr ? std::string("null") : cardText(*card)) + "," + at(from) + "," + at(to) +
           "," + std::to_string(frames) + ")");
    // The flight is logged before its work runs, so whatever that work records follows it in the
    // log.
    if (gControls.duringFlight) {
        gControls.duringFlight();
    }
}

void RecordingView::startDealAnimation() {
    record("startDealAnimation");
}

void RecordingView::showMessage(const char* text, const char* title, BoardSound sound, int32_t timeOut) {
    record(std::string("ShowMessageBox(") + text + "," + title + "," + std::to_string(static_cast<int32_t>(sound)) +
           "," + std::to_string(timeOut) + ")");
}

void RecordingView::pumpMessages() {
    if (gControls.onPump) {
        gControls.onPump();
    }
}

void RecordingView::drawBoard(Surface&) {
    record("drawBoard");
}

void RecordingView::rebuildBoardBackground(int32_t cardTheme) {
    record("rebuildBoardBackground(" + std::to_string(cardTheme) + ")");
}

bool RecordingView::dealFinished() {
    return gControls.dealFinished;
}

void RecordingView::drawDealStep(Surface&) {
    record("drawDealStep");
}

void RecordingView::drawBoardInPlay(Surface&) {
    record("drawBoardInPlay");
}

void RecordingView::tapBoard(Point point, uint32_t) {
    record("tapBoard" + at(point));
}

void drawSplash(Surface&) {
    record("drawSplash");
}

}  // namespace fake

namespace {

fake::RecordingView gDefaultView;
GameSession gDefaultSession;

// Each test starts with an empty log, the default controls and the recording view and the
// game's session handed down, and ends with the game's objects let go, so the next one makes them afresh.
class FakeReset : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        // GoogleTest calls this before it constructs the fixture, so controls set in a fixture's
        // constructor or SetUp survive.
        fake::reset();
        setBoardEvents(&gDefaultView);
        setSessionEvents(&gDefaultSession);
        test::makeGameBoard();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        forgetCardFrontsLoaded();
        setBoardEvents(nullptr);
        setSessionEvents(nullptr);
    }
};

// Initialising this constant registers the listener before main runs the tests. GoogleTest's
// listener list takes ownership of it, so it must not be deleted here.
const bool gRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FakeReset);
    return true;
}();

}  // namespace
