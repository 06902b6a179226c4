// The game in progress outlives the program: however a run ends in the middle of a game, the
// next start shows the same board, with the same undo and redo, and counts what a run that never
// ended would count.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "graphics/Surface.h"
#include "panels/SelectGamePanel.h"
#include "persist/GameData.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "platform/Present.h"
#include "platform/WindowMessages.h"
#include "platform/headless/Headless.h"
#include "rules/CardText.h"
#include "rules/GameBoard.h"
#include "rules/PilePositions.h"
#include "solver/ThreadSearch.h"
#include "tests/e2e/PlayHelpers.h"
#include "tests/support/FrameTap.h"
#include "tests/support/SaveFaults.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

constexpr size_t kMovesBeforeLeaving = 8;
const char* const kStoredGame = "Program Files/Tarnwick Software/Korvalis/GameInProgress.txt";


// Out of the splash with a tap; the next frame deals, or resumes, and a tap shows a deal whole.
void startPlaying() {
    tapThroughFrames(Point(120, 160));
    runFrame();
    if (settingsRecord().state == AppState::dealing) {
        tapThroughFrames(Point(120, 200));
    }
    runFrame();
}

std::string boardText() {
    GameBoard& game = gameBoard();
    std::string text;
    auto pile = [&](const GVector<Card*>& cards) {
        for (int32_t k = 0; k < cards.iSize; ++k) {
            text += cardText(*cards.iData[k]) + " ";
        }
        text += "\n";
    };
    for (int32_t c = 0; c < kColumns; ++c) {
        pile(game.columns[c]);
    }
    for (int32_t f = 0; f < kFreecells; ++f) {
        text += game.freecells[f] == nullptr ? "- " : cardText(*game.freecells[f]) + " ";
    }
    for (int32_t h = 0; h < kHomecells; ++h) {
        pile(game.homecells[h]);
    }
    return text;
}

// What the statistics panel and the Select Game lists show.
std::string figures() {
    const SettingsRecord& settings = settingsRecord();
    std::string text = "played " + std::to_string(settings.gamesPlayed) + " won " + std::to_string(settings.gamesWon) +
                       " streak " + std::to_string(settings.currentStreak) + " longest " +
                       std::to_string(settings.longestStreak) + " won list";
    for (int32_t k = 0; k < settings.wonList.iSize; ++k) {
        text += " " + std::to_string(settings.wonList.iData[k]);
    }
    text += " lost list";
    for (int32_t k = 0; k < settings.lostList.iSize; ++k) {
        text += " " + std::to_string(settings.lostList.iData[k] >> 9);
    }
    return text;
}

// Game 1 on a player's device, each run of the program in a context of its own.
class Resume : public testing::Test {
protected:
    void SetUp() override { root_.write("registry.reg", TestDeviceRoot::playerRegistry(1)); }

    // A run that ends the process, in a child of its own; the next one runs here.
    static void beginRun(GameContext*& context) {
        context = new GameContext(std::make_unique<ThreadSearch>());
        ASSERT_TRUE(openProgram());
        ASSERT_TRUE(beginMainLoop());
        // A box start-up shows is over before the run's input comes.
        finishTurnsUnderWay();
    }

    void keep(const std::string& name, const std::string& bytes) const { root_.write(name, bytes); }
    std::string kept(const std::string& name) const { return root_.read(name); }

    static std::string frame() {
        const std::vector<uint8_t>& bytes = headless::frameBuffer();
        return std::string(bytes.begin(), bytes.end());
    }

    // The board as a frame draws it now, but for the undo hint: a resumed board shows it until
    // the run's first move, where the board that was left had made its moves.
    static std::string frameWithoutHint() {
        SettingsRecord& settings = settingsRecord();
        uint8_t hint = settings.showUndoHint;
        settings.showUndoHint = 0;
        renderFrame(gameBoard(), GetScreenSurface());
        present();
        settings.showUndoHint = hint;
        return frame();
    }

    // The first moves of game 1's winning line, then the given number undone.
    void playAndUndo(size_t undone) const {
        startPlaying();
        keep("dealt", boardText());
        std::vector<std::string> moves = gameOneSolution();
        for (size_t k = 0; k < kMovesBeforeLeaving; ++k) {
            typeKeys(moves[k]);
        }
        keep("played", frame());
        keep("played board", boardText());
        for (size_t k = 0; k < undone; ++k) {
            pressKey(key::left);
        }
        keep("left", frame());
    }

    bool anyCopyKeptAside() const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_.path)) {
            if (entry.path().extension() == ".bad") {
                return true;
            }
        }
        return false;
    }

    TestDeviceRoot root_;
};

enum class Way { gameMenuExit, closeButton, exitKey, terminated, killed };

struct Leaving {
    Way way;
    size_t undone;
    const char* name;
};

void PrintTo(const Leaving& leaving, std::ostream* out) {
    *out << leaving.name;
}

class LeaveMidGame : public Resume, public testing::WithParamInterface<Leaving> {};

// Leaves in the way given; a kill comes right after the last change of the history.
void leave(Way way) {
    uint32_t now = GetTickCount();
    switch (way) {
        case Way::gameMenuExit:
            tapThroughFrames(Point(20, 10));   // "Game"
            tapThroughFrames(Point(20, 110));  // its last entry, "Exit"
            break;
        case Way::closeButton:
            headless::scheduleMessage(now + 1, msg::close, 0, 0);
            break;
        case Way::exitKey:
            headless::scheduleKeyDown(now + 1, key::down);
            break;
        case Way::terminated:
            raise(SIGTERM);
            break;
        case Way::killed:
            raise(SIGKILL);
            break;
    }
    for (int k = 0; k < 500; ++k) {
        runFrame();
    }
}

TEST_P(LeaveMidGame, TheNextStartShowsTheSameBoardWithItsUndoAndRedo) {
    const Leaving leaving = GetParam();
    auto ended = [&](int status) {
        bool signalled = leaving.way == Way::terminated || leaving.way == Way::killed;
        int signal = leaving.way == Way::terminated ? SIGTERM : SIGKILL;
        return signalled ? WIFSIGNALED(status) && WTERMSIG(status) == signal : WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    GameContext* first = nullptr;
    EXPECT_EXIT(
        {
            beginRun(first);
            playAndUndo(leaving.undone);
            leave(leaving.way);
        },
        ended, "");

    GameContext* second = nullptr;
    beginRun(second);
    std::unique_ptr<GameContext> context(second);
    startPlaying();
    GameBoard& game = gameBoard();
    SettingsRecord& settings = settingsRecord();
    ASSERT_EQ(settings.state, AppState::playing);
    EXPECT_TRUE(frameWithoutHint() == kept("left")) << "the board differs from the one left";
    EXPECT_EQ(settings.noMoveYet, 0);
    EXPECT_EQ(game.sourceKind, kNoPile);
    EXPECT_TRUE(headless::messageBoxes().empty());
    EXPECT_FALSE(anyCopyKeptAside());

    for (size_t k = 0; k < leaving.undone; ++k) {
        pressKey(key::right);
    }
    EXPECT_EQ(boardText(), kept("played board"));
    EXPECT_TRUE(frameWithoutHint() == kept("played")) << "redo does not come to the board played";
    pressKey(key::right);
    EXPECT_EQ(boardText(), kept("played board")) << "nothing is left to redo";

    int32_t moves = game.currentMove + 1;
    EXPECT_GE(moves, static_cast<int32_t>(kMovesBeforeLeaving));
    for (int32_t k = 0; k < moves; ++k) {
        pressKey(key::left);
    }
    EXPECT_EQ(game.currentMove, -1);
    EXPECT_EQ(boardText(), kept("dealt"));
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveMidGame,
                         testing::Values(Leaving{Way::gameMenuExit, 2, "GameMenuExit"},
                                         Leaving{Way::closeButton, 2, "CloseButton"},
                                         Leaving{Way::exitKey, 2, "ExitKey"},
                                         Leaving{Way::terminated, 2, "Terminated"},
                                         Leaving{Way::killed, 2, "KilledAfterAnUndo"},
                                         Leaving{Way::killed, 0, "KilledAfterAMove"}),
                         [](const testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

// The player may put an ace in any empty homecell, and the board comes back with it there.
TEST_F(Resume, AnAceComesBackToTheHomecellItWasPutIn) {
    GameContext* context = nullptr;
    EXPECT_EXIT(
        {
            beginRun(context);
            startPlaying();
            GameBoard& game = gameBoard();
            tapThroughFrames(inside(columnPosition(game, 0, game.columns[0].iSize - 1)));  // the ace of diamonds
            tapThroughFrames(inside(homecellPosition(game, 3)));
            runFrame();
            keep("left", frame());
            keep("left board", boardText());
            raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    ASSERT_EQ(kept("left board").substr(kept("left board").size() - 4), "AD \n");
    beginRun(context);
    std::unique_ptr<GameContext> owned(context);
    startPlaying();
    EXPECT_EQ(boardText(), kept("left board"));
    EXPECT_TRUE(frameWithoutHint() == kept("left"));
}

// A file the game cannot follow never keeps the player from playing: it is kept aside and the
// stored game number is dealt afresh, without a word.
TEST_F(Resume, AFileThatCannotBeFollowedIsKeptAsideAndTheGameDealtAfresh) {
    const std::string head = "Korvalis Freecell: the game in progress\ngame 1\nmoved yes\nundone 0\naces\nmoves\n";
    std::string noise(4096, '\0');
    for (size_t k = 0; k < noise.size(); ++k) {
        noise[k] = static_cast<char>(k * 7919 % 251);
    }
    const std::string damaged[] = {
        head.substr(0, 50),
        head + "1a\n2a\n3b\n",  // freecell a is taken
        head + "1h\n7h\n13\n2a\n2h\n6h\n2b\n8c\n4d\n32\n",  // a run of two, with room for one
        "Korvalis Freecell: the game in progress\ngame 2\nmoved yes\nundone 0\naces\nmoves\n1a\n2a\n",
        noise,
        head + std::string(10 * 1024 * 1024, 'x'),
    };
    GameContext* context = nullptr;
    beginRun(context);
    startPlaying();
    const std::string dealt = boardText();
    delete context;
    for (const std::string& bytes : damaged) {
        root_.write(kStoredGame, bytes);
        beginRun(context);
        std::unique_ptr<GameContext> owned(context);
        size_t soundsBefore = headless::sounds().size();
        startPlaying();
        for (size_t k = soundsBefore; k < headless::sounds().size(); ++k) {
            EXPECT_EQ(headless::sounds()[k].path.find("Default.wav"), std::string::npos) << "a refusal sounded";
        }
        EXPECT_EQ(settingsRecord().gameNumber, 1);
        EXPECT_EQ(boardText(), dealt) << bytes.substr(0, 100);
        EXPECT_EQ(gameBoard().currentMove, -1);
        EXPECT_EQ(settingsRecord().noMoveYet, 1);
        EXPECT_TRUE(headless::messageBoxes().empty());
        EXPECT_TRUE(kept(std::string(kStoredGame) + ".bad") == bytes);
        EXPECT_EQ(kept(kStoredGame), "");
    }
}

// Game 1 left with two cards put in freecells a and b.
const char* const kTwoMovesIntoGameOne =
    "Korvalis Freecell: the game in progress\ngame 1\nmoved yes\nundone 0\naces\nmoves\n1a\n2b\n";

// The ways out of the splash; the restart key also in the frame after the time-out, while the
// deal it asked for waits.
enum class Out { tap, timeOut, restartKey, restartKeyAfterTimeOut };

void leaveTheSplash(Out way) {
    uint32_t now = GetTickCount();
    switch (way) {
        case Out::tap:
            tapThroughFrames(Point(120, 160));
            break;
        case Out::timeOut:
            headless::setTickCount(now + 2001);
            runFrame();
            break;
        case Out::restartKey:
            pressKey(key::up);
            break;
        case Out::restartKeyAfterTimeOut:
            headless::setTickCount(now + 2001);
            headless::scheduleKeyDown(now + 2002, key::up);
            headless::scheduleKeyUp(now + 2003, key::up);
            runFrame();
            ASSERT_EQ(settingsRecord().state, AppState::dealRequested);
            break;
    }
    runFrame();
}

// A tap and the time-out bring the stored game back; the restart key deals the stored number
// from the start, as it does everywhere else.
TEST_F(Resume, OnlyTheRestartKeyLeavesTheSplashForAFreshDeal) {
    struct Case {
        Out way;
        const char* what;
        bool resumes;
    };
    const Case cases[] = {{Out::tap, "tap", true},
                          {Out::timeOut, "time-out", true},
                          {Out::restartKey, "restart key", false},
                          {Out::restartKeyAfterTimeOut, "restart key after the time-out", false}};
    for (const Case& c : cases) {
        root_.write(kStoredGame, kTwoMovesIntoGameOne);
        GameContext* context = nullptr;
        beginRun(context);
        std::unique_ptr<GameContext> owned(context);
        leaveTheSplash(c.way);
        GameBoard& game = gameBoard();
        EXPECT_EQ(settingsRecord().gameNumber, 1) << c.what;
        EXPECT_EQ(settingsRecord().state, c.resumes ? AppState::playing : AppState::dealing) << c.what;
        EXPECT_EQ(game.currentMove, c.resumes ? 1 : -1) << c.what;
        EXPECT_EQ(game.freecells[1] != nullptr, c.resumes) << c.what;
        EXPECT_FALSE(anyCopyKeptAside()) << c.what;
    }
}

// A resumed game is played on at once: from the first frame after the splash every frame shows
// the resumed board, none the deal's deck or the board without its cards.
TEST_F(Resume, EveryFramePresentedAfterTheSplashShowsTheResumedBoard) {
    for (Out way : {Out::tap, Out::timeOut}) {
        root_.write(kStoredGame, kTwoMovesIntoGameOne);
        GameContext* context = nullptr;
        beginRun(context);
        std::unique_ptr<GameContext> owned(context);
        if (way == Out::tap) {
            uint32_t now = GetTickCount();
            headless::scheduleStylusDown(now + 1, 120, 160);
            headless::scheduleStylusUp(now + 2, 120, 160);
            runFrame();
            runFrame();  // the press; the next frame takes the release
        } else {
            headless::setTickCount(GetTickCount() + 2001);
            runFrame();  // the splash's last frame, whose time is up
        }
        headless::keepPresentedFrames(true);
        for (int k = 0; k < 3; ++k) {
            runFrame();
        }
        ASSERT_EQ(settingsRecord().state, AppState::playing);
        const std::vector<std::vector<uint16_t>> frames = headless::presentedFrames();
        headless::keepPresentedFrames(false);
        ASSERT_FALSE(frames.empty());
        for (size_t k = 0; k < frames.size(); ++k) {
            EXPECT_TRUE(frames[k] == frames.back()) << "frame " << k << " of " << frames.size();
        }
    }
}

// The hint's yellow, somewhere on its three lines.
bool undoHintShown() {
    const std::vector<uint8_t>& bytes = headless::frameBuffer();
    for (size_t y = 250; y < 290; ++y) {
        for (size_t x = 0; x < 240; ++x) {
            size_t at = y * 480 + x * 2;
            if ((bytes[at] | bytes[at + 1] << 8) == 0xFF34) {
                return true;
            }
        }
    }
    return false;
}

// The first game of a run shows the undo hint until the run's first successful move, resumed or
// dealt; an undo is no such move.
TEST_F(Resume, AResumedBoardShowsTheUndoHintUntilTheRunsFirstMove) {
    root_.write(kStoredGame, kTwoMovesIntoGameOne);
    GameContext* context = nullptr;
    beginRun(context);
    std::unique_ptr<GameContext> owned(context);
    startPlaying();
    ASSERT_EQ(gameBoard().currentMove, 1);
    EXPECT_TRUE(undoHintShown());
    pressKey(key::left);
    EXPECT_TRUE(undoHintShown());
    typeKeys("3c");
    ASSERT_GE(gameBoard().currentMove, 1);
    EXPECT_FALSE(undoHintShown());
}

// The file names its own game: a registry rebuilt from damage, with a number of its own, does
// not cost the player the game, and the number is the file's from then on.
TEST_F(Resume, AGameIsResumedOnItsOwnNumberWhenTheRegistryLostIt) {
    GameContext* context = nullptr;
    EXPECT_EXIT(
        {
            beginRun(context);
            playAndUndo(1);
            leave(Way::killed);
        },
        testing::KilledBySignal(SIGKILL), "");
    std::string registry = root_.registryText();
    const std::string number = "\"GameNum\"=dword:00000001";
    ASSERT_NE(registry.find(number), std::string::npos);
    root_.write("registry.reg", registry.replace(registry.find(number), number.size(), "\"GameNum\"=damaged"));

    beginRun(context);
    std::unique_ptr<GameContext> owned(context);
    startPlaying();
    EXPECT_EQ(settingsRecord().gameNumber, 1);
    ASSERT_EQ(settingsRecord().state, AppState::playing);
    EXPECT_TRUE(frameWithoutHint() == kept("left")) << "the board differs from the one left";
    pressKey(key::right);
    EXPECT_EQ(boardText(), kept("played board"));
    EXPECT_FALSE(root_.exists(std::string(kStoredGame) + ".bad"));
    saveGameData(settingsRecord());
    EXPECT_NE(root_.registryText().find(number), std::string::npos);
}

// Links planted at the names of the files the game saves lead nowhere it writes: each save puts
// a file of its own in the link's place, no more readable than what the link led to.
TEST_F(Resume, TheSavesReplaceLinksAtTheirNamesAndLeaveWhatTheyLedTo) {
    const std::vector<std::pair<std::string, std::string>> linked = {
        {"registry.reg", TestDeviceRoot::playerRegistry(1)},
        {TestDeviceRoot::kWonGamesFile, std::string(8, '\0')},
        {kStoredGame, "root:x:0:0:root:/root:/bin/sh\n"}};
    auto elsewhere = [](size_t k) { return "Elsewhere/" + std::to_string(k); };
    for (size_t k = 0; k < linked.size(); ++k) {
        root_.write(elsewhere(k), linked[k].second);
        ::chmod((root_.path / elsewhere(k)).c_str(), 0600);
        std::filesystem::remove(root_.path / linked[k].first);
        std::filesystem::create_symlink(root_.path / elsewhere(k), root_.path / linked[k].first);
    }
    GameContext* context = nullptr;
    beginRun(context);
    std::unique_ptr<GameContext> owned(context);
    startPlaying();
    typeKeys(gameOneSolution()[0]);
    saveGameData(settingsRecord());
    for (size_t k = 0; k < linked.size(); ++k) {
        const std::filesystem::path saved = root_.path / linked[k].first;
        EXPECT_EQ(kept(elsewhere(k)), linked[k].second) << linked[k].first;
        EXPECT_FALSE(std::filesystem::is_symlink(saved)) << linked[k].first;
        EXPECT_EQ(std::filesystem::status(saved).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << linked[k].first;
    }
    EXPECT_NE(kept(kStoredGame).find("moves\n1h\n"), std::string::npos);
}

// The ways to go on after a few moves that count something.
void newGameByMenu() {
    tapThroughFrames(Point(20, 10));  // "Game"
    tapThroughFrames(Point(20, 30));  // "New"
}

void winTheRest() {
    std::vector<std::string> moves = gameOneSolution();
    for (size_t k = kMovesBeforeLeaving; k < moves.size() && settingsRecord().state == AppState::playing; ++k) {
        typeKeys(moves[k]);
    }
    ASSERT_EQ(settingsRecord().state, AppState::won);
}

Point centreOf(PushButton& button) {
    return Point(button.centreX(), button.centreY());
}

// Game 77 by its number, and Yes to the question whether to give up the game in play.
void selectAnotherGame() {
    tapThroughFrames(Point(26, 10));  // "Game"
    tapThroughFrames(Point(40, 63));  // "Select Game..."
    SelectGamePanel& panel = *gameContext().ui.selectGame;
    tapThroughFrames(centreOf(panel.backspaceButton));
    tapThroughFrames(centreOf(panel.digitButtons[7]));
    tapThroughFrames(centreOf(panel.digitButtons[7]));
    uint32_t answer = GetTickCount() + 500;
    headless::scheduleStylusDown(answer, 82, 199);  // "Yes"
    headless::scheduleStylusUp(answer + 50, 82, 199);
    tapThroughFrames(centreOf(panel.okButton));
    while (static_cast<int32_t>(GetTickCount() - answer) <= 50) {
        runFrame();
    }
    ASSERT_EQ(settingsRecord().gameNumber, 77);
}

struct GoingOn {
    void (*goOn)();
    const char* name;
};

void PrintTo(const GoingOn& goingOn, std::ostream* out) {
    *out << goingOn.name;
}

class GoOnAfterResuming : public Resume, public testing::WithParamInterface<GoingOn> {};

// Without flights, which change nothing that is counted, a game is won in less time.
std::string registryWithoutFlights() {
    std::string registry = TestDeviceRoot::playerRegistry(1);
    const std::string speed = "\"AnimationSpeed\"=dword:6";
    return registry.replace(registry.find(speed), speed.size(), "\"AnimationSpeed\"=dword:a");
}

TEST_P(GoOnAfterResuming, CountsAsARunThatNeverLeft) {
    void (*goOn)() = GetParam().goOn;
    root_.write("registry.reg", registryWithoutFlights());
    GameContext* context = nullptr;
    auto playTheFirstMoves = [] {
        startPlaying();
        std::vector<std::string> moves = gameOneSolution();
        for (size_t k = 0; k < kMovesBeforeLeaving; ++k) {
            typeKeys(moves[k]);
        }
    };
    EXPECT_EXIT(
        {
            beginRun(context);
            playTheFirstMoves();
            goOn();
            keep("never left", figures());
            _exit(0);
        },
        testing::ExitedWithCode(0), "");
    root_.write("registry.reg", registryWithoutFlights());
    root_.write(TestDeviceRoot::kWonGamesFile, std::string(8, '\0'));
    root_.write(kStoredGame, "");

    EXPECT_EXIT(
        {
            beginRun(context);
            playTheFirstMoves();
            leave(Way::exitKey);
        },
        testing::ExitedWithCode(0), "");
    beginRun(context);
    std::unique_ptr<GameContext> owned(context);
    startPlaying();
    ASSERT_EQ(settingsRecord().state, AppState::playing);
    EXPECT_EQ(figures(), "played 0 won 0 streak 0 longest 0 won list lost list") << "resuming counts nothing";
    goOn();
    EXPECT_EQ(figures(), kept("never left"));
    EXPECT_EQ(kept(kStoredGame), "") << "a game won or dealt afresh leaves nothing to resume";
}

// The restart key deals the game again and leaves it a game moved in, which New counts as lost;
// so it is after a resume.
TEST_F(Resume, AGameRestartedByTheKeyStillCountsAsMovedIn) {
    GameContext* context = nullptr;
    EXPECT_EXIT(
        {
            beginRun(context);
            startPlaying();
            typeKeys(gameOneSolution()[0]);
            pressKey(key::up);
            leave(Way::killed);
        },
        testing::KilledBySignal(SIGKILL), "");
    // The restart can be undone: the game before it, the move and autoplay's, is kept too.
    EXPECT_EQ(kept(kStoredGame), "Korvalis Freecell: the game in progress\ngame 1\nmoved yes\nundone 0\naces\nplayed 0\nmoves\n"
                                 "before the restart\nmoved yes\nundone 0\naces 1 2\nmoves\n1h\n7h\n");
    beginRun(context);
    std::unique_ptr<GameContext> owned(context);
    startPlaying();
    EXPECT_EQ(gameBoard().currentMove, -1);
    newGameByMenu();
    EXPECT_EQ(figures(), "played 1 won 0 streak 0 longest 0 won list lost list 1");
}

struct Restarting {
    bool byMenu;
    bool quitBetween;
    const char* name;
};

void PrintTo(const Restarting& restarting, std::ostream* out) {
    *out << restarting.name;
}

class RestartUndone : public Resume, public testing::WithParamInterface<Restarting> {
protected:
    // The history as the undo and redo see it: where it stands and how far it goes.
    static std::string history() {
        const GameBoard& game = gameBoard();
        return boardText() + "at " + std::to_string(game.currentMove) + " of " + std::to_string(game.moveHistory.iSize);
    }
};

// A restart by the key or the menu, on a game with undone moves, is taken back by Undo to the
// board and history it left, also in a run after a quit; Redo then restarts again, and the
// moves that were undone are still there to redo. Nothing is counted.
TEST_P(RestartUndone, UndoBringsBackTheGameAsItStoodAndRedoRestartsAgain) {
    const Restarting restarting = GetParam();
    GameContext* context = nullptr;
    auto playAndRestart = [&] {
        beginRun(context);
        playAndUndo(2);
        keep("history", history());
        keep("figures", figures());
        if (restarting.byMenu) {
            tapThroughFrames(Point(20, 10));  // "Game"
            tapThroughFrames(Point(20, 46));  // "Restart"
        } else {
            pressKey(key::up);
        }
        runFrame();
    };
    if (restarting.quitBetween) {
        EXPECT_EXIT(
            {
                playAndRestart();
                leave(Way::killed);
            },
            testing::KilledBySignal(SIGKILL), "");
        beginRun(context);
        startPlaying();
    } else {
        playAndRestart();
    }
    std::unique_ptr<GameContext> owned(context);
    GameBoard& game = gameBoard();
    ASSERT_EQ(boardText(), kept("dealt"));
    ASSERT_EQ(game.moveHistory.iSize, 0);

    pressKey(key::left);
    EXPECT_EQ(history(), kept("history"));
    EXPECT_EQ(settingsRecord().state, AppState::playing);
    pressKey(key::right);
    EXPECT_EQ(boardText(), kept("dealt"));
    EXPECT_EQ(game.currentMove, -1);
    pressKey(key::left);
    EXPECT_EQ(history(), kept("history"));

    pressKey(key::left);  // a move of the game before the restart: Redo now redoes moves
    for (int k = 0; k < 3; ++k) {
        pressKey(key::right);
    }
    EXPECT_EQ(boardText(), kept("played board"));
    EXPECT_EQ(figures(), kept("figures"));
}

INSTANTIATE_TEST_SUITE_P(Ways, RestartUndone,
                         testing::Values(Restarting{false, false, "ByTheKey"}, Restarting{true, false, "ByTheMenu"},
                                         Restarting{false, true, "ByTheKeyThenAQuit"},
                                         Restarting{true, true, "ByTheMenuThenAQuit"}),
                         [](const testing::TestParamInfo<Restarting>& info) { return std::string(info.param.name); });

// Select Game deals another number by the restart: that is no restart Undo takes back.
TEST_F(Resume, AnotherGameChosenIsNoRestartToUndo) {
    GameContext* context = nullptr;
    beginRun(context);
    std::unique_ptr<GameContext> owned(context);
    playAndUndo(0);
    settingsRecord().gameNumber = 2;
    gameBoard().restartGame();
    runFrame();
    std::string chosen = boardText();
    EXPECT_EQ(kept(kStoredGame).find("before the restart"), std::string::npos) << kept(kStoredGame);
    pressKey(key::left);
    EXPECT_EQ(boardText(), chosen);
    EXPECT_EQ(gameBoard().moveHistory.iSize, 0);
    EXPECT_FALSE(anyCopyKeptAside());
}

// The files a run saves, by their names under the root.
std::vector<std::string> savedFiles() {
    return {"registry.reg", TestDeviceRoot::kWonGamesFile, kStoredGame};
}

// Every card home, by any move home that is there to make; autoplay sends the rest.
void sendTheRestHome() {
    for (int round = 0; round < 52 && settingsRecord().state == AppState::playing; ++round) {
        for (char pile : std::string("12345678abcd")) {
            if (settingsRecord().state == AppState::playing) {
                typeKeys(std::string(1, pile) + "h");
            }
        }
    }
}

// A kill at any step of the saves the winning move makes (its history, autoplay's, the won
// games, the registry, the history let go). The next start has counted the win once; or, killed
// before the win reached the disk, it shows the board as a save before left it, and the win
// made there counts once. A start after that counts nothing more.
TEST_F(Resume, AKillAtAnyStepOfTheWinningMoveLeavesTheWinCountedOnce) {
    root_.write("registry.reg", registryWithoutFlights());
    GameContext* context = nullptr;
    EXPECT_EXIT(
        {
            beginRun(context);
            startPlaying();
            for (const std::string& move : gameOneSolution()) {
                std::vector<std::string> before;
                for (const std::string& name : savedFiles()) {
                    before.push_back(kept(name));
                }
                typeKeys(move);
                if (settingsRecord().state == AppState::won) {
                    keep("winning move", move);
                    for (size_t k = 0; k < before.size(); ++k) {
                        keep("before/" + std::to_string(k), before[k]);
                    }
                    _exit(0);
                }
            }
            _exit(1);
        },
        testing::ExitedWithCode(0), "");
    const std::string winningMove = kept("winning move");
    const std::string wonOnce = "played 1 won 1 streak 1 longest 1 won list 1 lost list";

    int countedByTheStart = 0;
    int wonAgain = 0;
    bool finished = false;
    for (int step = 1; !finished && step < 400; ++step) {
        SCOPED_TRACE("killed at save step " + std::to_string(step));
        for (size_t k = 0; k < savedFiles().size(); ++k) {
            keep(savedFiles()[k], kept("before/" + std::to_string(k)));
        }
        std::filesystem::remove(root_.path / "finished");
        EXPECT_EXIT(
            {
                beginRun(context);
                startPlaying();
                setKilledAtSaveStep(step);
                typeKeys(winningMove);
                for (int frame = 0; frame < 300; ++frame) {
                    runFrame();
                }
                setKilledAtSaveStep(0);
                keep("finished", "");
                _exit(0);
            },
            [](int status) {
                return (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                       (WIFEXITED(status) && WEXITSTATUS(status) == 0);
            },
            "");
        finished = root_.exists("finished");

        for (int start = 0; start < 2; ++start) {
            beginRun(context);
            std::unique_ptr<GameContext> owned(context);
            startPlaying();
            EXPECT_FALSE(anyCopyKeptAside());
            if (start == 0 && figures() != wonOnce) {
                ASSERT_EQ(figures(), "played 0 won 0 streak 0 longest 0 won list lost list");
                ASSERT_EQ(settingsRecord().state, AppState::playing);
                ASSERT_FALSE(finished);
                sendTheRestHome();
                ++wonAgain;
            } else if (start == 0 && !finished) {
                ++countedByTheStart;
            }
            ASSERT_EQ(figures(), wonOnce);
        }
    }
    EXPECT_TRUE(finished) << "the winning move never ended unkilled";
    EXPECT_GT(countedByTheStart, 0);
    EXPECT_GT(wonAgain, 0);
    std::printf("%d kills left the win to the next start, %d left the game to win again\n", countedByTheStart,
                wonAgain);
}

INSTANTIATE_TEST_SUITE_P(Ways, GoOnAfterResuming,
                         testing::Values(GoingOn{newGameByMenu, "NewGame"}, GoingOn{winTheRest, "Win"},
                                         GoingOn{selectAnotherGame, "SelectGame"}),
                         [](const testing::TestParamInfo<GoingOn>& info) { return std::string(info.param.name); });

}  // namespace
