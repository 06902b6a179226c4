/*
 * Pins which cards a game number deals and checks what a new game does to the board, the
 * statistics and the lists of won and lost games. The tests drive the board of the shared fixture
 * and compare it as text. A new game leaves the state at dealing, so a test sets it back to
 * playing before it makes a move.
 */
#include "rules/GameLists.h"
#include "persist/RandomGameNumber.h"
#include "platform/Random.h"
#include "tests/rules/BoardFixture.h"

namespace {

// Cuts at the first "-", which no card text holds. That is the first empty freecell, so the
// columns come out alone only while the first freecell is empty, as after a deal.
std::string columnsOf(const std::string& board) {
    return board.substr(0, board.find("-"));
}

// Deals of the program's shuffle and generator, so any change to either shows here.
TEST_F(Board, EachGameNumberHasItsPinnedDeal) {
    struct Case {
        int32_t number;
        const char* columns;
    };
    for (Case c : {Case{1, "2D JS TS 9D 3D 5C AD\nQH JC 7C 7S TH AC KH\n5H JH 6C 6S 4D 7D 6D\n"
                           "KD 4C 4S 3H 8S 6H 8H\n2H KC QD QS KS 3S\n8C JD 2S 4H QC 2C\n"
                           "5S 8D TD 9S 9C AS\n3C AH 9H 5D TC 7H\n"},
                   Case{617, "TC 7D 6S JH 9S KD 3D\n9D TH TS QH 2S 4C 8S\nAH 6H KH QS 5C 4S 7S\n"
                             "JS JC 2H 3H 3C 6D AD\n9C 2C QC 2D 5S JD\n8C 7C AS 9H 4D KS\n"
                             "KC TD 6C 5H 3S 8H\n7H QD AC 8D 5D 4H\n"},
                   Case{999999, "3C AC 4D QD TH JD KC\n8H 3H 7H 8C 6H 7C TC\n8D 4H 9H QH 9C JS 5H\n"
                                "JH 2H 4C AH QC 7D 2C\n9D TD KD 8S 6S 9S\n2D KS 5D 3S 5C KH\n"
                                "TS AS AD 6D 7S 3D\n5S QS 4S JC 2S 6C\n"}}) {
        settings().gameNumber = c.number;
        game.newGame(true);
        EXPECT_EQ(columnsOf(boardText()), c.columns) << c.number;
    }
}

TEST_F(Board, ADealFillsTheColumnsOnlyAndTheSameNumberDealsTheSameAgain) {
    settings().gameNumber = 4711;
    setFreecell(0, "KS");
    // Values unlike the ones expected after the deal, so the checks below show that the new game
    // resets them.
    game.sourceKind = kColumnPile;
    game.targetKind = kCellPile;
    game.targetIndex = 5;
    execute(new ColumnToFreecellMove(game, 0, 1));  // nothing there: refused
    game.newGame(true);
    std::string first = boardText();
    // One newline ends the freecell line and four stand for the empty homecells.
    EXPECT_EQ(first.substr(first.find("-")), "- - - -\n\n\n\n\n");
    for (int32_t c = 0; c < kColumns; ++c) {
        EXPECT_EQ(game.columns[c].iSize, c < 4 ? 7 : 6);
    }
    EXPECT_EQ(game.sourceKind, kNoPile);
    EXPECT_EQ(game.targetKind, kColumnPile);
    EXPECT_EQ(game.targetIndex, 0);
    EXPECT_EQ(game.currentMove, -1);
    EXPECT_EQ(game.moveHistory.iSize, 0);
    EXPECT_EQ(settings().state, AppState::dealing);
    EXPECT_EQ(fake::callsStartingWith("startDealAnimation").size(), 1u);
    settings().state = AppState::playing;
    ASSERT_TRUE(execute(new ColumnToFreecellMove(game, 0, 0)));
    game.newGame(true);
    EXPECT_EQ(boardText(), first);
}

TEST_F(Board, ANewNumberIsDrawnFromTheClockUnlessADealWasRequested) {
    headless::setTickCount(987654);
    // Seeds the generator with the count the clock will show, so the number expected is the first
    // one a new game draws from that count.
    crt::srand(987654);
    int32_t expected = drawRandomGameNumber();
    settings().gameNumber = 5;
    settings().state = AppState::dealRequested;
    game.newGame(false);
    EXPECT_EQ(settings().gameNumber, 5);
    settings().state = AppState::playing;
    headless::setTickCount(987654);
    game.newGame(false);
    EXPECT_EQ(settings().gameNumber, expected);
}

// New, Restart and the restart key, from the states and histories they meet.
TEST_F(Board, StartingAgainCountsWhatTheGameLeftBehind) {
    struct Case {
        const char* what;
        uint32_t state;
        bool moved;
        int32_t gamesPlayed;
        int32_t streak;
        int32_t lostEntries;
        bool sameNumber;
    };
    // Each case starts with 10 played and a streak of 3. Only New in state 4 after a move counts a
    // loss: 11 played, streak 0 and one lost entry. New without a move, or Restart, costs the
    // streak alone in state 4. States 3 and 5 and the key change none of the three.
    for (Case c : {Case{"new", 4, false, 10, 0, 0, false}, Case{"new", 4, true, 11, 0, 1, false},
                   Case{"new", 5, true, 10, 3, 0, false}, Case{"new", 3, false, 10, 3, 0, false},
                   Case{"restart", 4, true, 10, 0, 0, true}, Case{"restart", 5, true, 10, 3, 0, true},
                   Case{"key", 4, true, 10, 3, 0, true}}) {
        settings().gamesPlayed = 10;
        settings().currentStreak = 3;
        settings().lostList.setSize(0);
        settings().gameNumber = 321;
        settings().state = AppState::playing;
        game.newGame(true);
        std::string dealt = boardText();
        settings().state = AppState::playing;
        // Set before the move, which clears it, so the key's result tells whether a move was made.
        settings().noMoveYet = 1;
        if (c.moved) {
            ASSERT_TRUE(execute(new ColumnToFreecellMove(game, 0, 0)));
        }
        settings().state = static_cast<AppState>(c.state);
        settings().errorShown = 1;
        headless::setTickCount(777);  // a number other than 321
        std::string what = c.what;
        if (what == "new") {
            game.startNewGame();
        } else if (what == "restart") {
            game.restartGame();
        } else {
            game.newGame(true);
        }
        SCOPED_TRACE(what + " in state " + std::to_string(c.state) + (c.moved ? " after a move" : ""));
        EXPECT_EQ(settings().gamesPlayed, c.gamesPlayed);
        EXPECT_EQ(settings().currentStreak, c.streak);
        EXPECT_EQ(settings().lostList.iSize, c.lostEntries);
        if (c.lostEntries == 1) {
            EXPECT_EQ(lostGameNumber(settings().lostList[0]), 321);
        }
        EXPECT_EQ(settings().gameNumber == 321, c.sameNumber);
        EXPECT_EQ(boardText() == dealt, c.sameNumber);
        EXPECT_EQ(settings().state, AppState::dealing);
        // Only the key leaves the flags as they were.
        EXPECT_EQ(settings().noMoveYet, what == "key" ? (c.moved ? 0 : 1) : 1);
        EXPECT_EQ(settings().errorShown, what == "key" ? 1 : 0);
    }
}

TEST_F(Board, ClearingTheBoardPrunesTheGameLists) {
    for (int32_t k = 0; k < 500; ++k) {
        settings().wonList[k] = k;
    }
    settings().lostList[0] = 900 << kStampBits;
    // Five hundred won entries empty both lists, the lone lost entry included; the single won
    // entry further down stays.
    game.clearBoard();
    EXPECT_EQ(settings().wonList.iSize, 0);
    EXPECT_EQ(settings().lostList.iSize, 0);
    // One entry over the limit: the oldest goes.
    for (int32_t k = 0; k < 501; ++k) {
        // The number sits above the stamp in the low bits. Entry 7, game 1007, gets stamp 0 and
        // the rest get 1 to 500, so the oldest is neither first nor last in the list and dropping
        // an end would be noticed.
        settings().lostList[k] = ((1000 + k) << kStampBits) | (k == 7 ? 0 : 1 + k % 500);
    }
    settings().wonList[0] = 3;
    game.clearBoard();
    EXPECT_EQ(settings().lostList.iSize, 500);
    EXPECT_EQ(settings().wonList.iSize, 1);
    for (int32_t k = 0; k < 500; ++k) {
        EXPECT_NE(lostGameNumber(settings().lostList[k]), 1007);
    }
}

}  // namespace
