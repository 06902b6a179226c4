// The whole program on the headless backend played from the keyboard: the piles named in the
// standard notation, "Can I still win?" on F1 and a hint on F2.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/InputState.h"
#include "app/MainLoop.h"
#include "app/SolverAdvice.h"
#include "app/WindowProc.h"
#include "rules/GameLists.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "platform/headless/Headless.h"
#include "rules/GameBoard.h"
#include "rules/MoveRules.h"
#include "solver/HistoryPositions.h"
#include "solver/Position.h"
#include "ui/MenuBar.h"
#include "tests/e2e/PlayHelpers.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

constexpr int32_t kUpArrow = 38;

// Built to be lost: every card home but 8 to K of each suit, the kings in the freecells, a red
// card on every column and nowhere to put it. With the king of hearts on column 7 instead, it
// can still be won: "7d" loses it.
void layOutALostGame(GameBoard& game, bool kingOfHeartsOnColumn7 = false) {
    game.clearBoard();
    for (int32_t suit = 0; suit < kHomecells; ++suit) {
        for (int32_t rank = 0; rank < 7; ++rank) {
            game.homecells[suit][rank] = cardOf(rank, suit);
        }
        game.freecells[suit] = cardOf(12, suit);
    }
    const char* columns[kColumns] = {"8C 9D", "8S 9H", "8D TD", "8H TH", "9C JD", "9S JH", "TC JS QC QD", "TS JC QS QH"};
    for (int32_t c = 0; c < kColumns; ++c) {
        for (const char* card = columns[c]; *card != 0; card += card[2] == 0 ? 2 : 3) {
            int32_t rank = static_cast<int32_t>(std::string("A23456789TJQK").find(card[0]));
            int32_t suit = static_cast<int32_t>(std::string("CDSH").find(card[1]));
            game.columns[c][game.columns[c].iSize] = cardOf(rank, suit);
        }
    }
    if (kingOfHeartsOnColumn7) {
        game.columns[6][game.columns[6].iSize] = game.freecells[3];
        game.freecells[3] = nullptr;
    }
}

bool onLostList(int32_t gameNumber) {
    const GVector<int32_t>& lost = settingsRecord().lostList;
    for (int32_t k = 0; k < lost.iSize; ++k) {
        if (lostGameNumber(lost.iData[k]) == gameNumber) {
            return true;
        }
    }
    return false;
}

class Keyboard : public WholeProgram {
protected:
    // The desktop's program links the solver's advice.
    SolverAdvice& advice() { return static_cast<SolverAdvice&>(*context_.advice); }

    void press(int32_t code) { pressKey(code); }
    void type(const std::string& keys) { typeKeys(keys); }

    // Out of the splash with the up arrow, then a pile key shows the whole deal.
    void dealByKeys() {
        press(kUpArrow);
        ASSERT_EQ(settingsRecord().state, AppState::dealing);
        type("1");
        ASSERT_EQ(settingsRecord().state, AppState::playing);
    }

    // Frames until the play-out has made the move of that index, or until it has ended, its
    // search on the thread included.
    void playOutUpTo(int32_t move) {
        for (int k = 0; k < 200000 && gameBoard().currentMove < move && advice().searching(); ++k) {
            if (!advice().playingOut()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            runFrame();
        }
    }

    void playOutToTheEnd() {
        playOutUpTo(INT32_MAX);
        ASSERT_FALSE(advice().searching());
    }

    // Frames until the solver has given an answer (its search runs on a thread of its own).
    void waitForAnswers(int32_t answers) {
        for (int k = 0; k < 120000 && advice().answersGiven() < answers; ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            runFrame();
        }
        ASSERT_EQ(advice().answersGiven(), answers);
    }
};

TEST_F(Keyboard, AGameIsWonFromTheSplashWithKeysAlone) {
    type("1a");  // nothing on the splash
    EXPECT_EQ(settingsRecord().state, AppState::splash);
    dealByKeys();
    GameBoard& game = gameBoard();
    EXPECT_EQ(game.sourceKind, kNoPile);  // the key that ended the deal selected nothing
    for (const std::string& move : gameOneSolution()) {
        if (settingsRecord().state != AppState::playing) {
            break;
        }
        int32_t before = game.currentMove;
        type(move);
        ASSERT_GT(game.currentMove, before) << move << " was not made";
        ASSERT_EQ(game.sourceKind, kNoPile) << move;
    }
    EXPECT_EQ(settingsRecord().state, AppState::won);
    EXPECT_EQ(settingsRecord().gamesWon, 1);
    type("1");  // a key on the won board does not deal the next game
    EXPECT_EQ(settingsRecord().state, AppState::won);
}

// The same key twice is two taps on that pile: selected, then let go with a click.
TEST_F(Keyboard, TheSameKeyTwiceSelectsAndLetsGo) {
    dealByKeys();
    GameBoard& game = gameBoard();
    type("3");
    EXPECT_EQ(game.sourceKind, kColumnPile);
    EXPECT_EQ(game.sourceIndex, 2);
    type("3");
    EXPECT_EQ(game.sourceKind, kNoPile);
    EXPECT_EQ(game.currentMove, -1);
}

// Escape puts back what a pile key, a tap or a hint picked up, with the click of a second tap
// and no move; only with nothing picked up does it put the game away.
TEST_F(Keyboard, EscapePutsBackWhatIsPickedUpAndOnlyThenSuspends) {
    dealByKeys();
    GameBoard& game = gameBoard();
    type("2a");  // a card in freecell a, to pick up from a cell too
    int32_t made = game.currentMove;
    auto pickUps = std::vector<std::pair<const char*, std::function<void()>>>{
        {"a column's key", [this] { type("3"); }},
        {"a freecell's key", [this] { type("a"); }},
        {"a tap", [] { tapThroughFrames(pilePoint('5', nullptr)); }},
        {"a hint", [this] { press(key::f2); waitForAnswers(1); }},
    };
    for (auto& [name, pickUp] : pickUps) {
        pickUp();
        ASSERT_NE(game.sourceKind, kNoPile) << name;
        size_t heard = headless::sounds().size();
        press(key::escape);
        EXPECT_EQ(game.sourceKind, kNoPile) << name;
        EXPECT_EQ(game.currentMove, made) << name;
        EXPECT_FALSE(context_.suspended) << name;
        ASSERT_EQ(headless::sounds().size(), heard + 1) << name;
        EXPECT_EQ(headless::sounds().back().kind, "bytes") << name;  // the click held in memory
    }
    EXPECT_EQ(headless::minimizeCount(), 0);
    press(key::escape);
    EXPECT_TRUE(context_.suspended);
    EXPECT_EQ(headless::minimizeCount(), 1);
}

// Keys typed faster than the frames come act in the order they came, each press once: the
// move typed first is made and the Left after it undoes that move, not the one before.
TEST_F(Keyboard, KeysTypedAheadActInTheOrderTheyCame) {
    dealByKeys();
    settingsRecord().autoplayEnabled = 0;
    GameBoard& game = gameBoard();
    type("2b");
    ASSERT_EQ(game.currentMove, 0);
    Card* second = game.freecells[1];
    int32_t third = game.columns[2].iSize;
    uint32_t now = GetTickCount();
    for (int32_t code : {key::digit(3), key::letter('A'), key::left}) {
        headless::scheduleKeyDown(++now, code);
    }
    for (int k = 0; k < 3; ++k) {
        runFrame();
    }
    EXPECT_EQ(game.freecells[1], second);
    EXPECT_EQ(game.freecells[0], nullptr);
    EXPECT_EQ(game.columns[2].iSize, third);
    EXPECT_EQ(game.currentMove, 0);
    EXPECT_EQ(game.moveHistory.iSize, 2);  // "3a" is there to redo
}

// As by taps: there is room for one card only, the box says so for two seconds, and nothing
// moves.
TEST_F(Keyboard, ARefusedRunByKeysShowsTheSameMessageAsByTaps) {
    dealByKeys();
    GameBoard& game = gameBoard();
    layOutARunWithRoomForOneCard(game);
    type("1");
    uint32_t before = GetTickCount();
    headless::scheduleKeyDown(before + 500, '3');  // while the box is up: dropped
    type("2");
    EXPECT_GE(GetTickCount() - before, 2000u);
    runFrame();
    EXPECT_EQ(game.sourceKind, kNoPile);
    EXPECT_STREQ(game.messageBuffer, "There is only enough room to move 1 cards, and you need to move 2.");
    EXPECT_EQ(game.columns[0].iSize, 3);
    EXPECT_EQ(game.columns[1].iSize, 1);
}

// 'h' takes the homecell the selected card fits; with none, it is refused where it stands.
TEST_F(Keyboard, HomeSendsTheSelectedCardToTheHomecellItFits) {
    dealByKeys();
    GameBoard& game = gameBoard();
    game.clearBoard();
    game.homecells[0][0] = cardOf(0, 0);  // the ace of clubs
    game.homecells[2][0] = cardOf(0, 1);  // the ace of diamonds
    game.columns[0][0] = cardOf(1, 1);    // the two of diamonds
    game.columns[1][0] = cardOf(5, 2);
    type("2h");
    EXPECT_EQ(game.columns[1].iSize, 1);
    EXPECT_EQ(game.sourceKind, kColumnPile);  // refused: still selected
    type("21h");
    EXPECT_EQ(game.homecells[2].iSize, 2);
    EXPECT_EQ(game.columns[0].iSize, 0);
}

TEST_F(Keyboard, KeysAreIgnoredWhileAMenuIsOpen) {
    dealByKeys();
    uint32_t now = GetTickCount();
    headless::scheduleStylusDown(now + 1, 20, 10);  // "Game"
    headless::scheduleStylusUp(now + 2, 20, 10);
    for (int k = 0; k < 3; ++k) {
        runFrame();
    }
    ASSERT_TRUE(menuBar().anyOpen());
    type("1");
    press(key::f2);
    EXPECT_EQ(gameBoard().sourceKind, kNoPile);
    EXPECT_FALSE(advice().searching());
}

TEST_F(Keyboard, F1AnswersWhetherTheGameCanStillBeWon) {
    dealByKeys();
    press(key::f1);
    waitForAnswers(1);
    const std::string& said = advice().lastMessage();
    EXPECT_EQ(said.rfind("This game can still be won. ", 0), 0u) << said;
    EXPECT_NE(said.find(" moves to go."), std::string::npos) << said;

    layOutALostGame(gameBoard());
    press(key::f1);
    waitForAnswers(2);
    EXPECT_EQ(advice().lastMessage(), "No way to win from here.");

    settingsRecord().gameNumber = 275627;  // a deal the search needs longer for than it may
    dealByKeys();
    press(key::f1);
    waitForAnswers(3);
    EXPECT_EQ(advice().lastMessage(), "No answer found in time.");
}

// A hint selects the card to move and plays nothing; a second F2 makes the move. Hints
// followed so win the game.
TEST_F(Keyboard, HintsFollowedWinTheGame) {
    dealByKeys();
    GameBoard& game = gameBoard();
    int32_t hints = 0;
    while (settingsRecord().state == AppState::playing && hints < 200) {
        int32_t before = game.currentMove;
        press(key::f2);
        waitForAnswers(++hints);
        ASSERT_NE(game.sourceKind, kNoPile) << "hint " << hints;
        ASSERT_EQ(game.currentMove, before) << "the hint played a move";
        press(key::f2);
        ASSERT_GT(game.currentMove, before) << "hint " << hints << " was not followed";
    }
    EXPECT_EQ(settingsRecord().state, AppState::won);
    EXPECT_GT(hints, 40);
}

// F5 plays the game to its end from the deal, and from where a key stopped it; the game
// the solver won counts as one given up.
TEST_F(Keyboard, PlayItOutWinsAndCountsAGameNotWon) {
    for (int32_t number : {1, 2, 5, 617}) {
        SCOPED_TRACE(number);
        SettingsRecord& settings = settingsRecord();
        settings.gameNumber = number;
        dealByKeys();
        int32_t played = settings.gamesPlayed;
        int32_t won = settings.gamesWon;
        settings.currentStreak = 3;
        press(key::f5);
        playOutUpTo(6);
        ASSERT_GE(gameBoard().currentMove, 6);
        int32_t stoppedAt = gameBoard().currentMove;
        press('5');  // stops it, and selects nothing
        ASSERT_FALSE(advice().playingOut());
        EXPECT_EQ(gameBoard().sourceKind, kNoPile);
        for (int k = 0; k < 40; ++k) {
            runFrame();
        }
        EXPECT_EQ(gameBoard().currentMove, stoppedAt);
        press(key::f5);  // from the middle
        playOutToTheEnd();
        EXPECT_EQ(settings.state, AppState::won);
        EXPECT_EQ(settings.gamesPlayed, played + 1);
        EXPECT_EQ(settings.gamesWon, won);
        EXPECT_EQ(settings.currentStreak, 0);
        EXPECT_TRUE(onLostList(number));
    }
}

// A press of the stylus stops it too, and is no tap: nothing is picked up or dragged.
TEST_F(Keyboard, APressStopsThePlayOut) {
    dealByKeys();
    press(key::f5);
    playOutUpTo(2);
    ASSERT_GE(gameBoard().currentMove, 2);
    int32_t stoppedAt = gameBoard().currentMove;
    tapThroughFrames(pilePoint('1', nullptr));
    EXPECT_FALSE(advice().playingOut());
    for (int k = 0; k < 40; ++k) {
        runFrame();
    }
    EXPECT_EQ(gameBoard().currentMove, stoppedAt);
    EXPECT_EQ(gameBoard().sourceKind, kNoPile);
    EXPECT_EQ(settingsRecord().state, AppState::playing);
}

// Where no win is found, F5 says so as F1 does, and F6 looks back to the deal first; neither
// leaves anything running.
TEST_F(Keyboard, PlayItOutAndBackToWinnableSaySoWhereNoWinIsFound) {
    struct Case {
        int32_t key;
        const char* said;
    };
    dealByKeys();
    int32_t answers = 0;
    for (Case asked : {Case{key::f5, "No way to win from here."}, Case{key::f6, "No win found, even from the deal."}}) {
        layOutALostGame(gameBoard());
        press(asked.key);
        waitForAnswers(++answers);
        EXPECT_EQ(advice().lastMessage(), asked.said);
        EXPECT_FALSE(advice().searching());
    }
}

// F6 takes a lost game back to the latest position that can be won, and the moves taken back
// can be made again; from a game that can be won it changes nothing.
TEST_F(Keyboard, BackToWinnableTakesBackToWhereTheGameCanBeWon) {
    dealByKeys();
    GameBoard& game = gameBoard();
    press(key::f6);
    waitForAnswers(1);
    EXPECT_EQ(advice().lastMessage().rfind("This game can still be won. ", 0), 0u) << advice().lastMessage();
    EXPECT_EQ(game.currentMove, -1);

    layOutALostGame(game, true);
    Position canBeWon = positionOf(game);
    type("7d");
    ASSERT_EQ(game.currentMove, 0);
    Position lost = positionOf(game);
    press(key::f6);
    waitForAnswers(2);
    EXPECT_EQ(advice().lastMessage(), "Took back 1 move.");
    EXPECT_TRUE(positionOf(game) == canBeWon);
    EXPECT_EQ(game.moveHistory.iSize, 1);
    press(key::right);  // the redo
    EXPECT_TRUE(positionOf(game) == lost);
    press(key::f6);
    waitForAnswers(3);
    press(key::f5);  // the way back found the line: played out at once
    EXPECT_TRUE(advice().playingOut());
    playOutToTheEnd();
    EXPECT_EQ(settingsRecord().state, AppState::won);
}

// The positions the way back asks about are those the undo passes through, over a game with
// every kind of move: runs between columns, cards home by hand and by autoplay.
TEST_F(Keyboard, TheWayBackPassesThroughTheHistorysPositions) {
    dealByKeys();
    GameBoard& game = gameBoard();
    std::vector<std::string> moves = gameOneSolution();
    for (size_t k = 0; k + 5 < moves.size(); ++k) {
        type(moves[k]);
    }
    ASSERT_EQ(settingsRecord().state, AppState::playing);
    std::vector<Position> way = positionsOfHistory(game);
    ASSERT_EQ(way.size(), static_cast<size_t>(game.currentMove + 2));
    while (game.currentMove >= 0) {
        ASSERT_TRUE(positionOf(game) == way[game.currentMove + 1]) << "after move " << game.currentMove;
        game.undoMove();
    }
    EXPECT_TRUE(positionOf(game) == way.front());
}

// The question is about the position it was asked in: a move made before the answer came
// cancels the search, and nothing is shown.
TEST_F(Keyboard, AMoveBeforeTheAnswerCancelsTheQuestion) {
    settingsRecord().gameNumber = 275627;  // a deal the search needs long for
    dealByKeys();
    uint32_t now = GetTickCount();
    headless::scheduleKeyDown(now + 1, key::f1);
    headless::scheduleKeyDown(now + 25, '1');
    headless::scheduleKeyDown(now + 26, 'A');
    runFrame();
    runFrame();  // asks
    ASSERT_TRUE(advice().searching());
    runFrame();  // the move: column 1's card to freecell a
    ASSERT_GE(gameBoard().currentMove, 0);
    for (int k = 0; k < 50; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        runFrame();
    }
    EXPECT_FALSE(advice().searching());
    EXPECT_EQ(advice().answersGiven(), 0);
}

// The way back is asked about the game as F6 found it: a move made meanwhile ends it, and
// nothing is taken back or said.
TEST_F(Keyboard, AMoveOnTheWayBackEndsIt) {
    settingsRecord().gameNumber = 275627;  // a deal the search needs long for
    dealByKeys();
    press(key::f6);
    ASSERT_TRUE(advice().searching());
    type("1a");
    int32_t moved = gameBoard().currentMove;
    ASSERT_GE(moved, 0);
    for (int k = 0; k < 50 && advice().searching(); ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        runFrame();
    }
    EXPECT_FALSE(advice().searching());
    EXPECT_EQ(advice().answersGiven(), 0);
    EXPECT_EQ(gameBoard().currentMove, moved);
}

// The threads of this process, as the system counts them.
size_t threadsRunning() {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        ++count;
    }
    return count;
}

// The game closed after a move cancelled a search, and after that search's thread has ended,
// waits for each search on the way out (the thread sanitizer's build reports a thread never
// waited for otherwise), as it does for one still running.
TEST_F(Keyboard, ClosingTheGameWaitsForEverySearch) {
    settingsRecord().gameNumber = 275627;  // a deal the search needs long for
    dealByKeys();
    // The searches start in the process that ends: a thread does not come through a fork.
    EXPECT_EXIT(
        {
            press(key::f1);
            size_t searching = threadsRunning();
            type("1a");  // cancels the search
            while (threadsRunning() >= searching) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            press(key::f1);  // a new search, still running at the end
            if (advice().searching()) {
                closeGame();
            }
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
