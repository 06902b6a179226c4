#include "rules/GameLists.h"
#include "tests/rules/BoardFixture.h"

namespace {

using Calls = std::vector<std::string>;

// The cards that flew to a homecell (x from 134 on the top row), in order.
Calls homeFlights() {
    Calls home;
    for (const std::string& call : fake::callsStartingWith("flight")) {
        std::string to = call.substr(call.rfind(",(") + 2);
        if (std::stoi(to) >= 134 && to.find(",57)") != std::string::npos) {
            home.push_back(call.substr(7, 2));
        }
    }
    return home;
}

TEST_F(Board, FreeingAnAceSendsItHomeAndTheTwoThatFollows) {
    settings().autoplayEnabled = 1;
    setColumn(0, "5H");
    setColumn(1, "AS KD");
    setColumn(2, "2S");
    setColumn(3, "2H");
    setFreecell(0, "3S");
    ASSERT_TRUE(execute(new ColumnToFreecellMove(game, 1, 1)));
    EXPECT_EQ(homeFlights(), (Calls{"AS", "2S"}));
    EXPECT_EQ(homecellText(0), "AS 2S");
    // The two of hearts has no ace to go on; the three of spades waits for the red twos.
    EXPECT_EQ(columnText(3), "2H");
    EXPECT_EQ(freecellText(), "3S KD - -");
    // One history entry a card: the player's move and two autoplay moves, undone one by one.
    EXPECT_EQ(game.currentMove, 2);
    game.undoMove();
    EXPECT_EQ(homecellText(0), "AS");
    EXPECT_EQ(columnText(2), "2S");
}

TEST_F(Board, ACardIsSafeOnlyWhenBothOtherColourSuitsAreCloseBehind) {
    settings().autoplayEnabled = 1;
    struct Case {
        const char* card;
        const char* homes;  // top cards of the homecells of clubs, diamonds, spades and hearts
        bool goesHome;
    };
    for (Case c : {Case{"3C", "2C 2D AS AH", false}, Case{"3C", "2C 2D AS 2H", true},
                   Case{"3C", "2C AD AS 2H", false}, Case{"5D", "4C AD 4S -", false},
                   Case{"2D", "- AD - -", true}, Case{"AH", "- - - -", true}, Case{"5D", "4C 4D 3S -", false},
                   Case{"5D", "4C 4D 4S -", true}, Case{"5D", "KC 4D 9S -", true}}) {
        game.clearBoard();
        setHomecells(c.homes);
        setColumn(0, "KH KS");
        setColumn(1, c.card);
        ASSERT_TRUE(execute(new ColumnToFreecellMove(game, 0, 0)));
        EXPECT_EQ(columnText(1).empty(), c.goesHome) << c.card << " with " << c.homes;
    }
}

TEST_F(Board, WithAutoplayOffOnlyThePlayerSendsCardsHomeAndTheWinIsStillSeen) {
    setHomecells("KC KD KS JH");
    setColumn(0, "KH QH");
    settings().gameNumber = 88;
    ASSERT_TRUE(execute(new ColumnToHomecellMove(game, 0, 3)));
    ASSERT_TRUE(execute(new ColumnToFreecellMove(game, 0, 0)));
    EXPECT_EQ(freecellText(), "KH - - -");  // safe, but not sent home
    EXPECT_EQ(settings().state, AppState::playing);
    ASSERT_TRUE(execute(new FreecellToHomecellMove(game, 0, 3)));
    EXPECT_EQ(settings().state, AppState::won);
    EXPECT_EQ(fake::callsStartingWith("ShowMessageBox"), (Calls{"ShowMessageBox(You Won!,Game Over,6,2000)"}));
}

TEST_F(Board, ANestedLastCardWinsOnceAndCountsOnce) {
    settings().autoplayEnabled = 1;
    settings().gameNumber = 1234;
    settings().gamesPlayed = 5;
    settings().gamesWon = 2;
    settings().currentStreak = 2;
    settings().longestStreak = 2;
    addLostGame(settings(), 1234);
    setHomecells("JC QD QS QH");
    setColumn(0, "KS KD KH QC KC");
    for (int32_t round = 0; round < 2; ++round) {
        ASSERT_TRUE(execute(new ColumnToFreecellMove(game, 0, 0)));  // KC; then all go home
        EXPECT_EQ(settings().state, AppState::won);
        EXPECT_EQ(fake::callsStartingWith("ShowMessageBox").size(), 1u);
        fake::clearCalls();
        game.clearBoard();
        settings().state = AppState::playing;
        setHomecells("JC QD QS QH");
        setColumn(0, "KS KD KH QC KC");
    }
    // The same number twice: listed once, but two games, two wins and two streak steps.
    EXPECT_EQ(settings().wonList.iSize, 1);
    EXPECT_EQ(settings().wonList[0], 1234);
    EXPECT_EQ(settings().lostList.iSize, 0);
    EXPECT_EQ(settings().gamesPlayed, 7);
    EXPECT_EQ(settings().gamesWon, 4);
    EXPECT_EQ(settings().currentStreak, 4);
    EXPECT_EQ(settings().longestStreak, 4);
}

TEST_F(Board, TheFiveHundredthDistinctWinIsCongratulatedForLonger) {
    for (int32_t k = 0; k < 499; ++k) {
        settings().wonList[k] = k;
    }
    settings().gameNumber = 700000;
    setHomecells("KC KD KS QH");
    setColumn(0, "KH");
    ASSERT_TRUE(execute(new ColumnToHomecellMove(game, 0, 3)));
    EXPECT_EQ(fake::callsStartingWith("ShowMessageBox"),
              (Calls{"ShowMessageBox(Congratulations.  You won 500 unique games!!,Game Over,6,4000)"}));
    game.clearBoard();
    EXPECT_EQ(settings().wonList.iSize, 0);
}

}  // namespace
