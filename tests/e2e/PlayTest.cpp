// The whole program on the headless backend: start-up, the splash, the deal and a game played
// to the win with taps alone, as a player would.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "board/BoardBackground.h"
#include "graphics/Surface.h"
#include "platform/WindowMessages.h"
#include "persist/SettingsRecord.h"
#include "platform/BackBuffer.h"
#include "platform/Clock.h"
#include "app/EntryRoutine.h"
#include "platform/headless/Headless.h"
#include "rules/BoardEvents.h"
#include "rules/GameBoard.h"
#include "rules/PilePositions.h"
#include "ui/MenuBar.h"
#include "tests/e2e/PlayHelpers.h"
#include "tests/support/FrameTap.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

class Play : public WholeProgram {
protected:
    void tap(Point at) { tapThroughFrames(at); }

    // Where to tap for a pile of the notation; for home, the homecell the selected card fits.
    Point pilePoint(char name) { return ::pilePoint(name, name == 'h' ? selectedCard() : nullptr); }

    Card* selectedCard() {
        GameBoard& game = gameBoard();
        if (game.sourceKind == kCellPile) {
            return game.freecells[game.sourceIndex];
        }
        GVector<Card*>& column = game.columns[game.sourceIndex];
        return column[column.iSize - 1];
    }

    void oneCardFromTheWin();
    // The tap on the king's homecell, pressed and lifted just after the given tick.
    void scheduleTheLastTap(uint32_t now);
    bool winIsStored();
};

TEST_F(Play, AGameIsWonWithTapsFromTheSplashOn) {
    SettingsRecord& settings = settingsRecord();
    EXPECT_EQ(settings.state, AppState::splash);
    tap(Point(120, 160));  // ends the splash; the next frame deals game 1
    runFrame();
    EXPECT_EQ(settings.state, AppState::dealing);
    EXPECT_EQ(settings.gameNumber, 1);
    tap(Point(120, 200));  // shows the whole deal at once
    EXPECT_EQ(settings.state, AppState::playing);

    std::vector<std::string> moves = gameOneSolution();
    ASSERT_GT(moves.size(), 50u);
    int32_t played = 0;
    for (const std::string& move : moves) {
        if (settings.state != AppState::playing) {
            break;
        }
        tap(pilePoint(move[0]));
        ASSERT_NE(gameBoard().sourceKind, kNoPile) << "move " << played << " " << move << " selected nothing";
        tap(pilePoint(move[1]));
        ASSERT_EQ(gameBoard().sourceKind, kNoPile) << "move " << played << " " << move << " was not made";
        ++played;
    }
    EXPECT_EQ(settings.state, AppState::won);
    EXPECT_EQ(settings.gamesWon, 1);
    EXPECT_EQ(settings.gamesPlayed, 1);
    EXPECT_EQ(settings.wonList.iSize, 1);
    bool fanfare = false;
    for (const auto& sound : headless::sounds()) {
        fanfare = fanfare || sound.path == "\\Windows\\TarnwickSoftware_GameWon.wav";
    }
    EXPECT_TRUE(fanfare);

    tap(Point(120, 200));  // a tap on the won board deals a new game
    EXPECT_EQ(settings.state, AppState::dealing);
    EXPECT_NE(settings.gameNumber, 1);

    // The down arrow saves on the way out, so the next run shows the win.
    headless::scheduleKeyDown(GetTickCount() + 1, 40);
    EXPECT_EXIT(
        {
            runFrame();
            runFrame();
        },
        testing::ExitedWithCode(0), "");
    std::string registry = root_.registryText();
    EXPECT_NE(registry.find("\"GamesWon\"=dword:00000001"), std::string::npos) << registry;
    EXPECT_NE(registry.find("\"LongestStreak\"=dword:00000001"), std::string::npos) << registry;
    EXPECT_EQ(root_.read(TestDeviceRoot::kWonGamesFile).substr(0, 4), std::string("\1\0\0\0", 4));
}

TEST_F(Play, AMoveLargerThanTheRoomShowsWhyForTwoSeconds) {
    tap(Point(120, 160));
    runFrame();
    tap(Point(120, 200));
    GameBoard& game = gameBoard();
    layOutARunWithRoomForOneCard(game);
    tap(pilePoint('1'));
    uint32_t before = GetTickCount();
    tap(pilePoint('2'));
    EXPECT_GE(GetTickCount() - before, 2000u);
    EXPECT_STREQ(game.messageBuffer, "There is only enough room to move 1 cards, and you need to move 2.");
    EXPECT_EQ(game.columns[0].iSize, 3);
    EXPECT_EQ(game.columns[1].iSize, 1);
    bool buzzed = false;
    for (const auto& sound : headless::sounds()) {
        buzzed = buzzed || sound.path == "\\Windows\\Default.wav";
    }
    EXPECT_TRUE(buzzed);
}

// A frame that keeps the picture leaves on the display just what drawing would have shown: game 1
// played to the win, with idle frames after each tap and key, checked after every frame.
TEST_F(Play, AnIdleFrameLeavesTheDisplayAsDrawingWould) {
    int kept = 0;
    auto runChecked = [&](int frames) {
        for (int k = 0; k < frames; ++k) {
            int presents = headless::presentCount();
            runFrame();
            kept += headless::presentCount() == presents ? 1 : 0;
            SettingsRecord& settings = settingsRecord();
            bool steady = (settings.state == AppState::playing || settings.state == AppState::won) &&
                          menuBar().activePanel == nullptr && !menuBar().anyOpen() && !context_.suspended &&
                          context_.redrawUnderMenu == 0;
            if (!steady) {
                continue;
            }
            renderFrame(gameBoard(), GetScreenSurface());
            ASSERT_EQ(std::memcmp(headless::frameBuffer().data(), backBuffer(), kBackBufferPixels * 2), 0)
                << "the display is behind the game after " << presents << " frames presented";
        }
    };
    auto tapChecked = [&](Point at) {
        uint32_t now = GetTickCount();
        headless::scheduleStylusDown(now + 1, at.x, at.y);
        headless::scheduleStylusUp(now + 2, at.x, at.y);
        runChecked(6);
    };
    tapChecked(Point(120, 160));
    tapChecked(Point(120, 200));
    for (int32_t code : {39, 37, 39}) {  // nothing to redo, nothing to undo
        headless::scheduleKeyDown(GetTickCount() + 3, code);
        runChecked(4);
    }
    for (const std::string& move : gameOneSolution()) {
        if (settingsRecord().state != AppState::playing) {
            break;
        }
        tapChecked(pilePoint(move[0]));
        tapChecked(pilePoint(move[1]));
        headless::scheduleKeyDown(GetTickCount() + 3, 37);
        runChecked(3);
        headless::scheduleKeyDown(GetTickCount() + 3, 39);
        runChecked(3);
    }
    EXPECT_EQ(settingsRecord().state, AppState::won);
    runChecked(10);
    EXPECT_GT(kept, 500);
}

// What the display showed at the end of each frame that presented: the time, the number of
// frames presented so far and a hash of the last one.
struct Showing {
    uint32_t at;
    int presents;
    uint64_t picture;
    bool operator==(const Showing&) const = default;
};

void PrintTo(const Showing& showing, std::ostream* out) {
    *out << "{at end" << static_cast<int32_t>(showing.at) << ", frame " << showing.presents << ", " << std::hex
         << showing.picture << std::dec << "}";
}

uint64_t pictureHash() {
    uint64_t hash = 14695981039346656037u;
    for (uint8_t byte : headless::frameBuffer()) {
        hash = (hash ^ byte) * 1099511628211u;
    }
    return hash;
}

// Frames run until the given time, every one or, skipping those with nothing to do, as the
// desktop's loop runs them.
std::vector<Showing> runUntil(uint32_t end, bool skipIdleFrames) {
    std::vector<Showing> shown;
    while (static_cast<int32_t>(GetTickCount() - end) < 0) {
        int presents = headless::presentCount();
        if (skipIdleFrames) {
            runFrameFrom(nextFrameStart());
        } else {
            runFrame();
        }
        if (headless::presentCount() != presents && static_cast<int32_t>(GetTickCount() - end) < 0) {
            shown.push_back({GetTickCount() - end, headless::presentCount(), pictureHash()});
        }
    }
    return shown;
}

// The loop that sleeps through idle frames shows every frame the loop that runs them all shows,
// at the same time: both run the same play from the same start, one in a child process.
TEST_F(Play, SleepingThroughIdleFramesShowsTheSameFramesAtTheSameTimes) {
    tap(Point(120, 160));
    runFrame();
    tap(Point(120, 200));
    ASSERT_EQ(settingsRecord().state, AppState::playing);
    GameBoard& game = gameBoard();
    uint32_t now = GetTickCount();
    Point top = inside(columnPosition(game, 0, game.columns[0].iSize - 1));
    Point cell = inside(freecellPosition(game, 0));
    headless::scheduleStylusDown(now + 501, top.x, top.y);
    headless::scheduleStylusUp(now + 517, top.x, top.y);
    headless::scheduleStylusDown(now + 1303, cell.x, cell.y);
    headless::scheduleStylusUp(now + 1304, cell.x, cell.y);
    headless::scheduleKeyDown(now + 2111, 37);
    headless::scheduleKeyUp(now + 2190, 37);
    headless::scheduleKeyDown(now + 2999, 39);
    headless::scheduleStylusDown(now + 3701, 20, 10);
    headless::scheduleStylusUp(now + 3702, 20, 10);
    headless::scheduleStylusDown(now + 4507, 20, 10);
    headless::scheduleStylusUp(now + 4533, 20, 10);
    uint32_t end = now + 6000;

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        std::vector<Showing> every = runUntil(end, false);
        ssize_t bytes = static_cast<ssize_t>(every.size() * sizeof(Showing));
        _exit(write(pipeEnds[1], every.data(), static_cast<size_t>(bytes)) == bytes ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::vector<Showing> every;
    Showing one{};
    while (read(pipeEnds[0], &one, sizeof one) == static_cast<ssize_t>(sizeof one)) {
        every.push_back(one);
    }
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(runUntil(end, true), every);
    EXPECT_GT(every.size(), 10u);
}

TEST_F(Play, TheArrowKeysUndoRedoAndRestart) {
    tap(Point(120, 160));
    runFrame();
    tap(Point(120, 200));
    GameBoard& game = gameBoard();
    auto pressKey = [](int32_t code) {
        headless::scheduleKeyDown(GetTickCount() + 1, code);
        runFrame();
        runFrame();
    };
    tap(pilePoint('1'));
    tap(pilePoint('h'));  // the ace of diamonds goes home, and autoplay may follow it
    int32_t made = game.currentMove;
    ASSERT_GE(made, 0);
    EXPECT_EQ(game.columns[0].iSize, 6);
    for (int32_t k = made; k >= 0; --k) {
        pressKey(37);
    }
    EXPECT_EQ(game.currentMove, -1);
    EXPECT_EQ(game.columns[0].iSize, 7);
    pressKey(39);
    EXPECT_EQ(game.currentMove, 0);
    EXPECT_EQ(game.columns[0].iSize, 6);
    pressKey(38);
    EXPECT_EQ(settingsRecord().state, AppState::dealing);
    EXPECT_EQ(settingsRecord().gameNumber, 1);
    EXPECT_EQ(game.currentMove, -1);
    EXPECT_EQ(game.columns[0].iSize, 7);
}

}  // namespace

void Play::scheduleTheLastTap(uint32_t now) {
    Point home = inside(homecellPosition(gameBoard(), 3));
    headless::scheduleStylusDown(now + 1, home.x, home.y);
    headless::scheduleStylusUp(now + 2, home.x, home.y);
}

// Game 1 dealt and in play, then every card home but the king of hearts, which waits in
// freecell a, selected.
void Play::oneCardFromTheWin() {
    SettingsRecord& settings = settingsRecord();
    tap(Point(120, 160));
    runFrame();
    tap(Point(120, 200));
    ASSERT_EQ(settings.state, AppState::playing);
    GameBoard& game = gameBoard();
    game.clearBoard();
    for (int32_t suit = 0; suit < kHomecells; ++suit) {
        for (int32_t rank = 0; rank < (suit == 3 ? 12 : 13); ++rank) {
            game.homecells[suit][rank] = cardOf(rank, suit);
        }
    }
    game.freecells[0] = cardOf(12, 3);
    settings.noMoveYet = 0;
    tap(inside(freecellPosition(game, 0)));
    ASSERT_EQ(game.sourceKind, kCellPile);
}

bool Play::winIsStored() {
    std::string registry = root_.registryText();
    return registry.find("\"GamesWon\"=dword:00000001") != std::string::npos &&
           registry.find("\"GamesPlayed\"=dword:00000001") != std::string::npos &&
           root_.read(TestDeviceRoot::kWonGamesFile).substr(0, 12) == std::string("\1\0\0\0\0\0\0\0\1\0\0\0", 12);
}

// A close that arrives while the last card flies home is held until the win has been counted;
// then the settings and the lists are saved and the program ends.
TEST_F(Play, ACloseDuringTheLastCardsFlightKeepsTheWin) {
    oneCardFromTheWin();
    uint32_t now = GetTickCount();
    scheduleTheLastTap(now);
    headless::scheduleMessage(now + 50, msg::close, 0, 0);  // while the king flies, two frames on
    EXPECT_EXIT(
        {
            for (int k = 0; k < 10; ++k) {
                runFrame();
            }
        },
        testing::ExitedWithCode(0), "");
    EXPECT_TRUE(winIsStored()) << root_.registryText();
}

// The win is on the disk as soon as it is counted, before the player does anything more, so a
// power cut or a killed process cannot take it; so is a game given up for a new one.
TEST_F(Play, AWinAndAGameGivenUpAreStoredAtOnce) {
    oneCardFromTheWin();
    tap(inside(homecellPosition(gameBoard(), 3)));
    ASSERT_EQ(settingsRecord().state, AppState::won);
    EXPECT_TRUE(winIsStored()) << root_.registryText();

    tap(Point(120, 200));  // a new game
    runFrame();
    tap(Point(120, 200));
    ASSERT_EQ(settingsRecord().state, AppState::playing);
    tap(inside(columnPosition(gameBoard(), 0, gameBoard().columns[0].iSize - 1)));
    tap(inside(freecellPosition(gameBoard(), 0)));
    ASSERT_EQ(settingsRecord().noMoveYet, 0);
    int32_t abandoned = settingsRecord().gameNumber;
    gameBoard().startNewGame();
    std::string file = root_.read(TestDeviceRoot::kWonGamesFile);
    ASSERT_EQ(file.substr(0, 8), std::string("\1\0\0\0\1\0\0\0", 8));
    int32_t stored = 0;
    std::memcpy(&stored, file.data() + 12, 4);
    EXPECT_EQ(stored, abandoned);  // the file holds the plain number
    EXPECT_NE(root_.registryText().find("\"GamesPlayed\"=dword:00000002"), std::string::npos);
}

// Every way out of the splash (a tap, its time-out, the restart key) tints the background tile
// in the theme's board colour instead of the start-up tint.
TEST_F(Play, EveryWayOutOfTheSplashTintsTheTileInTheThemesColour) {
    std::vector<uint16_t> startUpTile(backgroundTile().pixels, backgroundTile().pixels + 56 * 56);
    retintBackgroundTile(settingsRecord().cardTheme);
    std::vector<uint16_t> themeTile(backgroundTile().pixels, backgroundTile().pixels + 56 * 56);
    ASSERT_NE(startUpTile, themeTile);
    for (const char* way : {"tap", "time-out", "restart key"}) {
        setUpBackgroundTile();
        settingsRecord().state = AppState::splash;
        gameBoard().startTime = GetTickCount();
        if (std::string(way) == "tap") {
            tap(Point(120, 160));
        } else if (std::string(way) == "time-out") {
            headless::setTickCount(GetTickCount() + 2001);
            runFrame();
        } else {
            headless::scheduleKeyDown(GetTickCount() + 1, 38);
            runFrame();
            runFrame();
        }
        ASSERT_NE(settingsRecord().state, AppState::splash) << way;
        std::vector<uint16_t> tile(backgroundTile().pixels, backgroundTile().pixels + 56 * 56);
        EXPECT_EQ(tile, themeTile) << way;
    }
}

// The menus driven by taps: "New" in the "Game" menu gives up a game with a move as lost, and
// "Autoplay" in the "Options" menu switched off leaves an uncovered ace on the board.
TEST_F(Play, TheMenusStartANewGameAndSwitchAutoplayOff) {
    SettingsRecord& settings = settingsRecord();
    tap(Point(120, 160));
    runFrame();
    tap(Point(120, 200));
    ASSERT_EQ(settings.state, AppState::playing);
    tap(inside(columnPosition(gameBoard(), 0, gameBoard().columns[0].iSize - 1)));
    tap(inside(freecellPosition(gameBoard(), 0)));
    ASSERT_EQ(settings.noMoveYet, 0);

    tap(Point(20, 10));  // "Game"
    EXPECT_TRUE(menuBar().anyOpen());
    tap(Point(20, 30));  // its first entry, "New"
    EXPECT_FALSE(menuBar().anyOpen());
    EXPECT_EQ(settings.state, AppState::dealing);
    EXPECT_EQ(settings.gamesPlayed, 1);
    ASSERT_EQ(settings.lostList.iSize, 1);
    EXPECT_NE(settings.gameNumber, 1);
    tap(Point(120, 200));
    ASSERT_EQ(settings.state, AppState::playing);

    for (bool autoplayOn : {true, false}) {
        if (!autoplayOn) {
            tap(Point(70, 10));  // "Options"
            tap(Point(80, 46));  // its second entry, "Autoplay", below "Appearance..."
            ASSERT_EQ(settings.autoplayEnabled, 0);
        }
        GameBoard& game = gameBoard();
        game.clearBoard();
        game.columns[0][0] = cardOf(0, 2);
        game.columns[0][1] = cardOf(12, 3);
        tap(inside(columnPosition(game, 0, 1)));
        tap(inside(freecellPosition(game, 0)));
        EXPECT_EQ(game.columns[0].iSize, autoplayOn ? 0 : 1) << autoplayOn;
        EXPECT_EQ(game.homecells[0].iSize + game.homecells[1].iSize + game.homecells[2].iSize +
                      game.homecells[3].iSize,
                  autoplayOn ? 1 : 0)
            << autoplayOn;
    }
}

// An idle board is kept on the display without being drawn again; a box that comes without
// input (as the solver's answer does) leaves it to be drawn again once the box is gone.
TEST_F(Play, ABoxShownOnAnIdleBoardIsGoneInTheNextFrame) {
    tap(Point(120, 160));
    runFrame();
    tap(Point(120, 200));
    ASSERT_EQ(settingsRecord().state, AppState::playing);
    for (int k = 0; k < 3; ++k) {
        runFrame();
    }
    std::vector<uint16_t> board(GetScreenSurface().pixels, GetScreenSurface().pixels + 240 * 320);
    boardEvents().showMessage("This game can still be won.", "Can I still win?", BoardSound::none, 2000);
    ASSERT_NE(std::vector<uint16_t>(GetScreenSurface().pixels, GetScreenSurface().pixels + 240 * 320), board);
    runFrame();
    EXPECT_EQ(std::vector<uint16_t>(GetScreenSurface().pixels, GetScreenSurface().pixels + 240 * 320), board);
}

namespace {

// A turn of the loop runs what is due and returns: the clock moves only between turns, while the
// loop waits for the tick the turn named. The last card's flight, the win and its box all play so.
TEST_F(Play, ATurnOfTheLoopNeverWaitsAndNamesWhenItIsNextDue) {
    oneCardFromTheWin();
    uint32_t now = GetTickCount();
    scheduleTheLastTap(now);
    int presents = headless::presentCount();
    int turnsAhead = 0;
    for (int turn = 0; turn < 2000 && !(settingsRecord().state == AppState::won && loopTakesMessages()); ++turn) {
        uint32_t before = GetTickCount();
        uint32_t due = runLoopTurn();
        ASSERT_EQ(GetTickCount(), before) << "turn " << turn;
        turnsAhead += static_cast<int32_t>(due - before) > 0 ? 1 : 0;
        waitForTurn(due);
    }
    EXPECT_EQ(settingsRecord().state, AppState::won);
    EXPECT_TRUE(winIsStored());
    EXPECT_GT(headless::presentCount(), presents + 5);  // the flight's frames and the box
    EXPECT_GT(turnsAhead, 5);
}

}  // namespace
