// The double-click on the whole program over the headless backend: two taps on a card within
// the double-click time send it home or to a freecell as one move; slower, they stay the
// handheld's pick-up and put-back.
#include <gtest/gtest.h>

#include <string>

#include "app/MainLoop.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "platform/headless/Headless.h"
#include "rules/CardText.h"
#include "rules/GameBoard.h"
#include "tests/e2e/PlayHelpers.h"

namespace {

// Column 1 holds the two of diamonds, whose ace is home, over the ace of hearts; column 2 in the king of clubs;
// column 3 in the six of hearts under the seven of spades of column 4. Freecell a holds the
// three of diamonds.
void layOut(GameBoard& game) {
    game.clearBoard();
    game.homecells[0][0] = cardOf(0, 1);
    game.columns[0][0] = cardOf(0, 3);
    game.columns[0][1] = cardOf(1, 1);
    game.columns[1][0] = cardOf(12, 0);
    game.columns[2][0] = cardOf(5, 3);
    game.columns[3][0] = cardOf(6, 2);
    game.freecells[0] = cardOf(2, 1);
}

class DoubleClick : public WholeProgram {
protected:
    void SetUp() override {
        WholeProgram::SetUp();
        pressKey(key::up);
        pressKey(key::digit(1));  // the whole deal at once
        ASSERT_EQ(settingsRecord().state, AppState::playing);
        settingsRecord().autoplayEnabled = 0;
        layOut(gameBoard());
    }

    // Two taps on the point, the second released the given time after the first.
    static void twoTaps(Point at, uint32_t apart) {
        uint32_t now = GetTickCount();
        headless::scheduleStylusDown(now + 1, at.x, at.y);
        headless::scheduleStylusUp(now + 2, at.x, at.y);
        headless::scheduleStylusDown(now + 1 + apart, at.x, at.y);
        headless::scheduleStylusUp(now + 2 + apart, at.x, at.y);
        for (int k = 0; k < 8 + static_cast<int>(apart / 20); ++k) {
            runFrame();
        }
    }

    static std::string soundAt(size_t k) { return headless::sounds()[k].kind + " " + headless::sounds()[k].path; }
};

// Each a single recorded move, with the card's sound, as a tap on the pile it went to makes.
TEST_F(DoubleClick, ACardGoesHomeWhereItFitsElseToTheFirstEmptyFreecell) {
    GameBoard& game = gameBoard();
    twoTaps(pilePoint('1', nullptr), 100);
    EXPECT_EQ(game.homecells[0].iSize, 2);  // the two of diamonds on its ace
    EXPECT_EQ(game.currentMove, 0);
    twoTaps(pilePoint('a', nullptr), 100);
    EXPECT_EQ(game.homecells[0].iSize, 3);  // the three from its freecell
    EXPECT_EQ(game.freecells[0], nullptr);
    twoTaps(pilePoint('2', nullptr), 399);
    EXPECT_EQ(game.freecells[0], cardOf(12, 0));  // the king, to the first empty freecell
    EXPECT_EQ(game.columns[1].iSize, 0);
    EXPECT_EQ(game.currentMove, 2);
    EXPECT_EQ(game.sourceKind, kNoPile);
    pressKey(key::left);
    EXPECT_EQ(game.columns[1].iSize, 1);  // one undo takes the whole of it back
    EXPECT_EQ(game.freecells[0], nullptr);
}

TEST_F(DoubleClick, AutoplayFollowsTheMove) {
    GameBoard& game = gameBoard();
    settingsRecord().autoplayEnabled = 1;
    twoTaps(pilePoint('1', nullptr), 100);
    EXPECT_EQ(game.homecells[0].iSize, 2);
    EXPECT_EQ(game.homecells[1].iSize, 1);  // the ace it uncovered followed it home
    EXPECT_EQ(game.columns[0].iSize, 0);
    EXPECT_EQ(game.currentMove, 1);
}

// With no homecell and no freecell to take it, the refusal's sound and nothing picked up; a
// freecell's card has no other freecell to go to.
TEST_F(DoubleClick, ACardNothingTakesIsRefusedAndPutDown) {
    GameBoard& game = gameBoard();
    for (int32_t f = 1; f < kFreecells; ++f) {
        game.freecells[f] = cardOf(10 + f % 2, f == 2 ? 2 : 3);
    }
    for (char pile : {'3', 'b'}) {
        size_t heard = headless::sounds().size();
        twoTaps(pilePoint(pile, nullptr), 100);
        EXPECT_EQ(game.currentMove, -1) << pile;
        EXPECT_EQ(game.sourceKind, kNoPile) << pile;
        ASSERT_EQ(headless::sounds().size(), heard + 2) << pile;
        EXPECT_EQ(headless::sounds()[heard + 1].kind, "file") << pile;  // the refusal is the system's file
        EXPECT_EQ(headless::sounds()[heard].kind, "bytes") << pile;     // the pickup's click
    }
}

// Slower than the double-click time, the second tap puts the card back with its click, as on
// the handheld; a tap on another pile in between is two ordinary taps too.
TEST_F(DoubleClick, TwoSlowTapsStayThePickUpAndThePutBack) {
    GameBoard& game = gameBoard();
    size_t heard = headless::sounds().size();
    twoTaps(pilePoint('1', nullptr), 401);
    EXPECT_EQ(game.currentMove, -1);
    EXPECT_EQ(game.sourceKind, kNoPile);
    EXPECT_EQ(game.columns[0].iSize, 2);
    ASSERT_EQ(headless::sounds().size(), heard + 2);
    EXPECT_EQ(soundAt(heard + 1), soundAt(heard));  // two clicks
}

// A drag between the taps moves the card: the tap after it, however soon, picks it up anew.
TEST_F(DoubleClick, ADragBetweenTwoTapsMakesNoDoubleClick) {
    GameBoard& game = gameBoard();
    uint32_t first = GetTickCount();
    tapThroughFrames(pilePoint('3', nullptr));  // the six of hearts picked up
    dragPiles("34");                            // and dragged onto the seven of spades
    ASSERT_EQ(game.columns[3].iSize, 2);
    tapThroughFrames(pilePoint('4', nullptr));
    ASSERT_LT(GetTickCount() - first, 400u);
    EXPECT_EQ(game.sourceKind, kColumnPile);  // picked up, and nothing else
    EXPECT_EQ(game.sourceIndex, 3);
    EXPECT_EQ(game.currentMove, 0);
    EXPECT_EQ(game.freecells[1], nullptr);
}

}  // namespace
