// What a game causes, pinned event by event: for each way of playing, the whole program on the
// headless backend records in order what the board view is asked, the sounds and every file
// saved with its contents, and the trace must come out as its golden text in traces/.
// KORVALIS_WRITE_TRACES=1 writes those texts again (see GoldenTrace.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "panels/Splash.h"
#include "persist/SettingsRecord.h"
#include "platform/KeyCodes.h"
#include "solver/ThreadSearch.h"
#include "tests/e2e/PlayHelpers.h"
#include "tests/support/FrameTap.h"
#include "tests/support/TestDeviceRoot.h"
#include "tests/trace/GoldenTrace.h"
#include "tests/trace/TraceRecorder.h"
#include "ui/MenuBar.h"

namespace {

const char* const kStoredGame = "Program Files/Tarnwick Software/Korvalis/GameInProgress.txt";

std::vector<std::string> shortLine() {
    return movesFrom(KORVALIS_GAME_ONE_SHORT_LINE);
}

bool won() {
    return settingsRecord().state == AppState::won;
}

// Each action is named in the trace before what it causes.
void showTheWholeDeal() {
    if (settingsRecord().state == AppState::dealing) {
        trace::note("> tap the deal");
        tapThroughFrames(Point(120, 200));
    }
    runFrame();
}

void startPlaying() {
    trace::note("> tap the splash");
    tapThroughFrames(Point(120, 160));
    runFrame();
    showTheWholeDeal();
}

void keys(const std::vector<std::string>& moves) {
    for (const std::string& move : moves) {
        trace::note("> keys " + move);
        typeKeys(move);
    }
}

void taps(const std::vector<std::string>& moves) {
    for (const std::string& move : moves) {
        trace::note("> taps " + move);
        tapPiles(move);
    }
}

void drag(const std::string& move) {
    trace::note("> drag " + move);
    dragPiles(move);
}

void key(int32_t code, const char* name) {
    trace::note(std::string("> key ") + name);
    pressKey(code);
}

void newGameByMenu() {
    trace::note("> menu Game, New");
    tapThroughFrames(Point(20, 10));
    tapThroughFrames(Point(20, 30));
    showTheWholeDeal();
}

// Game 1 on a player's device with sounds, autoplay and flights on; the two sounds held in
// memory differ in length, so the trace can tell them apart.
class Traces : public testing::Test {
protected:
    void SetUp() override {
        root_.write("registry.reg", TestDeviceRoot::playerRegistry(1));
        root_.write("Windows/TarnwickSoftware_ButtonClick.wav", "RIFFclick");
        root_.write("Windows/TarnwickSoftware_Cardflick.wav", "RIFFcardflick");
    }

    void TearDown() override {
        context_.reset();
        trace::end();
    }

    // A run of the program up to its first frame, over the view that records.
    void startProgram() {
        context_ = std::make_unique<GameContext>(std::make_unique<trace::TracingView>(), std::make_unique<MenuBar>(),
                                                 ::drawSplash, std::make_unique<ThreadSearch>());
        ASSERT_TRUE(openProgram());
        ASSERT_TRUE(beginMainLoop());
    }

    // The run ends as a kill would end it, with what it saved so far.
    void endProgram() {
        trace::note("> the program ends");
        context_.reset();
    }

    void record() { trace::begin(root_.path); }

    TestDeviceRoot root_;
    std::unique_ptr<GameContext> context_;
};

TEST_F(Traces, AGameWonByItsSolution) {
    record();
    startProgram();
    startPlaying();
    for (const std::string& move : shortLine()) {
        if (!won()) {
            keys({move});
        }
    }
    ASSERT_TRUE(won());
    expectTrace("won-by-its-solution", trace::end());
}

// Every freecell taken, the six of diamonds and five of clubs of column 3 would go onto the
// seven of spades of column 2, with room for one card only; then a card that fits nowhere.
TEST_F(Traces, ARunRefusedForRoom) {
    record();
    startProgram();
    startPlaying();
    taps({"1h", "13", "2a", "2b", "8c", "4d", "32", "15"});
    expectTrace("run-refused-for-room", trace::end());
}

// Dropped cards fly nowhere but the autoplay after them does; a refused drop goes back.
TEST_F(Traces, Drags) {
    record();
    startProgram();
    startPlaying();
    drag("1h");
    drag("13");
    drag("32");
    expectTrace("drags", trace::end());
}

TEST_F(Traces, UndoRedoAndRestart) {
    record();
    startProgram();
    startPlaying();
    keys({"1h", "13"});
    key(key::left, "left");
    key(key::left, "left");
    key(key::right, "right");
    key(key::up, "up");
    showTheWholeDeal();
    keys({"1h"});
    expectTrace("undo-redo-restart", trace::end());
}

// The next run makes the stored game again at its start, undone move and all.
TEST_F(Traces, AResumedGame) {
    record();
    startProgram();
    startPlaying();
    std::vector<std::string> line = shortLine();
    keys(std::vector<std::string>(line.begin(), line.begin() + 6));
    key(key::left, "left");
    endProgram();
    startProgram();
    startPlaying();
    key(key::right, "right");
    keys({line[6]});
    key(key::left, "left");
    expectTrace("resumed-game", trace::end());
}

// The game is played to two moves from its end in a run before, then won and followed by New.
TEST_F(Traces, AWinFollowedByNew) {
    startProgram();
    tapThroughFrames(Point(120, 160));
    runFrame();
    tapThroughFrames(Point(120, 200));
    std::vector<std::string> line = shortLine();
    for (size_t k = 0; k + 2 < line.size(); ++k) {
        typeKeys(line[k]);
    }
    ASSERT_FALSE(won());
    context_.reset();
    record();
    trace::noteFile(kStoredGame);
    startProgram();
    startPlaying();
    keys({line[line.size() - 2], line[line.size() - 1]});
    ASSERT_TRUE(won());
    newGameByMenu();
    expectTrace("win-then-new", trace::end());
}

// A stored game with a move the rules refuse is kept aside and the game dealt afresh.
TEST_F(Traces, AStoredGameThatCannotBeFollowed) {
    root_.write(kStoredGame, "Korvalis Freecell: the game in progress\ngame 1\nmoved yes\nundone 0\naces\nmoves\n1a\n2a\n");
    record();
    startProgram();
    startPlaying();
    expectTrace("stored-game-refused", trace::end());
}

TEST_F(Traces, AGameLostByNew) {
    record();
    startProgram();
    startPlaying();
    taps({"1h"});
    newGameByMenu();
    expectTrace("lost-by-new", trace::end());
}

int32_t linesStartingWith(const std::vector<std::string>& lines, const std::string& start) {
    int32_t count = 0;
    for (const std::string& line : lines) {
        count += line.rfind(start, 0) == 0 ? 1 : 0;
    }
    return count;
}

// A move and the cards autoplay sends home after it are one action, and the game in progress is
// written once for it; the winning move writes it with every card home and then empty.
TEST_F(Traces, EachMoveWritesTheGameInProgressOnceWhateverAutoplayFollows) {
    const std::string journal = std::string("write ") + kStoredGame + ":";
    startProgram();
    startPlaying();
    int32_t mostCardsSentHome = 0;
    for (const std::string& move : shortLine()) {
        if (won()) {
            break;
        }
        record();
        typeKeys(move);
        std::vector<std::string> lines = trace::end();
        int32_t flights = linesStartingWith(lines, "flight ");
        int32_t writes = linesStartingWith(lines, journal);
        SCOPED_TRACE("the move " + move + " with " + std::to_string(flights) + " flights");
        EXPECT_EQ(writes, won() ? 2 : 1);
        if (!won()) {
            mostCardsSentHome = std::max(mostCardsSentHome, flights - 1);
        }
    }
    ASSERT_TRUE(won());
    EXPECT_GE(mostCardsSentHome, 3) << "the line should hold a move autoplay follows with several cards";
    std::printf("a move followed by %d cards home writes the game in progress once\n", mostCardsSentHome);
}

// The failure names the first line that differs and shows the lines around it on both sides.
TEST(TraceDifference, ShowsTheFirstDifferingLineWithItsNeighbours) {
    std::vector<std::string> expected = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
    std::vector<std::string> actual = expected;
    EXPECT_EQ(traceDifference(expected, actual), "");
    actual[5] = "F";
    EXPECT_EQ(traceDifference(expected, actual),
              "the traces part at line 6\n"
              "expected:\n  3: c\n  4: d\n  5: e\n> 6: f\n  7: g\n  8: h\n  9: i\n"
              "actual:\n  3: c\n  4: d\n  5: e\n> 6: F\n  7: g\n  8: h\n  9: i\n");
    actual = {"a", "b"};
    EXPECT_EQ(traceDifference(expected, actual),
              "the traces part at line 3\n"
              "expected:\n  1: a\n  2: b\n> 3: c\n  4: d\n  5: e\n  6: f\n"
              "actual:\n  1: a\n  2: b\n> 3: (the trace ends)\n");
}

}  // namespace
