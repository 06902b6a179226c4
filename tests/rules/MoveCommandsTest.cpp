/*
 * Runs the move commands through execute and steps back and forth with undoMove and redoMove,
 * checking the board text and the calls the fake view recorded. An accepted command goes into
 * moveHistory, and currentMove is the index of the last one in effect, or -1 when there is none.
 * Undo lowers that index and redo raises it, while a new move after an undo cuts off what lay
 * beyond it.
 */
#include "tests/rules/BoardFixture.h"

namespace {

using Calls = std::vector<std::string>;

// The run travels in two parts. Four cards go to the empty column through the freecells in seven
// flights, the other three go to the destination in five, and the four follow in another seven: 7
// + 5 + 7 = 19.
TEST_F(Board, SevenCardsWithThreeFreecellsAndOneEmptyColumnFlyInNineteenSteps) {
    // The flights below start from this layout: columns lie 29 pixels apart and cards in a column
    // 16, so the eighth card, 3D, starts at y = 101 + 7 * 16 = 213.
    setColumn(0, "QC 9D 8S 7D 6S 5D 4S 3D");
    setColumn(1, "TS");
    // One card in each of columns 3 to 7 leaves column 2 as the only empty one.
    fillColumns(3, {"KD", "KS", "KH", "QD", "QH"});
    // Takes the last freecell, so three remain to lend space.
    setFreecell(3, "KC");
    ASSERT_TRUE(execute(new ColumnToColumnMove(game, 0, 1)));
    // Half the frames of a single move for each step; column 2 lends its space and so do the
    // three free freecells at (2,57), (28,57) and (54,57).
    EXPECT_EQ(fake::callsStartingWith("flight"),
              (Calls{"flight(3D,(5,213),(2,57),5)",    "flight(4S,(5,197),(28,57),5)",
                     "flight(5D,(5,181),(54,57),5)",   "flight(6S,(5,165),(63,101),5)",
                     "flight(5D,(54,57),(63,117),5)",  "flight(4S,(28,57),(63,133),5)",
                     "flight(3D,(2,57),(63,149),5)",   "flight(7D,(5,149),(2,57),5)",
                     "flight(8S,(5,133),(28,57),5)",   "flight(9D,(5,117),(34,117),5)",
                     "flight(8S,(28,57),(34,133),5)",  "flight(7D,(2,57),(34,149),5)",
                     "flight(3D,(63,149),(2,57),5)",   "flight(4S,(63,133),(28,57),5)",
                     "flight(5D,(63,117),(54,57),5)",  "flight(6S,(63,101),(34,165),5)",
                     "flight(5D,(54,57),(34,181),5)",  "flight(4S,(28,57),(34,197),5)",
                     "flight(3D,(2,57),(34,213),5)"}));
    EXPECT_EQ(columnText(0), "QC");
    EXPECT_EQ(columnText(1), "TS 9D 8S 7D 6S 5D 4S 3D");
    EXPECT_EQ(columnText(2), "");
    EXPECT_EQ(freecellText(), "- - - KC");
    // Every step redraws the board before its flight.
    EXPECT_EQ(fake::callsStartingWith("redrawBoard").size(), 19u);
}

TEST_F(Board, ASingleMoveFliesOnceWithAllTheFrames) {
    setColumn(0, "9H");
    setColumn(1, "TS");
    // A column move uses 5 frames even when it carries one card; the move to a freecell below
    // takes 10.
    ASSERT_TRUE(execute(new ColumnToColumnMove(game, 0, 1)));
    ASSERT_TRUE(execute(new ColumnToFreecellMove(game, 1, 2)));
    EXPECT_EQ(fake::callsStartingWith("flight"),
              (Calls{"flight(9H,(5,101),(34,117),5)", "flight(9H,(34,117),(54,57),10)"}));
    // The target stays on the destination of the last move.
    EXPECT_EQ(game.targetKind, kCellPile);
    EXPECT_EQ(game.targetIndex, 2);
}

TEST_F(Board, UndoAndRedoOfAFourCardMoveKeepTheRunInOrder) {
    setColumn(0, "KC 8S 7H 6C 5H");
    setColumn(1, "9D");
    std::string before = boardText();
    ASSERT_TRUE(execute(new ColumnToColumnMove(game, 0, 1)));
    std::string after = boardText();
    EXPECT_EQ(columnText(1), "9D 8S 7H 6C 5H");
    // Drops the flights of the first execution, so the counts below belong to undo and redo alone.
    fake::clearCalls();
    game.undoMove();
    EXPECT_EQ(boardText(), before);
    EXPECT_TRUE(fake::callsStartingWith("flight").empty());  // no flight back
    // After an undo the target is the column the cards went back to.
    EXPECT_EQ(game.targetKind, kColumnPile);
    EXPECT_EQ(game.targetIndex, 0);
    game.redoMove();
    EXPECT_EQ(boardText(), after);
    // Through the four free freecells: three cards out, one across, three back.
    EXPECT_EQ(fake::callsStartingWith("flight").size(), 7u);
}

TEST_F(Board, EveryCommandUndoesToTheBoardItMet) {
    setColumn(0, "TS 9H");
    setColumn(1, "AD");
    setFreecell(0, "8C");
    setFreecell(1, "2D");
    std::string start = boardText();
    std::vector<std::string> boards{start};
    // Each command depends on those before it: 2D needs the ace at home, 8C goes onto 9H and then
    // to a freecell, and the run TS 9H moves to the column the ace left empty. They are all built
    // before the first one runs, so what counts is the board met at execution, not at
    // construction.
    std::vector<Move*> moves{new ColumnToHomecellMove(game, 1, 2), new FreecellToHomecellMove(game, 1, 2),
                             new FreecellToColumnMove(game, 0, 0), new ColumnToFreecellMove(game, 0, 3),
                             new ColumnToColumnMove(game, 0, 1)};
    for (Move* move : moves) {
        ASSERT_TRUE(execute(move));
        boards.push_back(boardText());
    }
    // boards[k] is the board after k moves, one entry more than there are moves. Stopping at k = 1
    // keeps k - 1 within the vector.
    for (size_t k = boards.size() - 1; k > 0; --k) {
        game.undoMove();
        EXPECT_EQ(boardText(), boards[k - 1]) << k;
    }
    game.undoMove();  // nothing left to undo
    EXPECT_EQ(game.currentMove, -1);
    for (size_t k = 1; k < boards.size(); ++k) {
        game.redoMove();
        EXPECT_EQ(boardText(), boards[k]) << k;
    }
    game.redoMove();  // nothing left to redo
    // Five moves have indices 0 to 4, and a redo at the end leaves the index there.
    EXPECT_EQ(game.currentMove, 4);
}

TEST_F(Board, ANewMoveAfterUndoingDestroysTheRedoTail) {
    setColumn(0, "KC");
    ASSERT_TRUE(execute(new ColumnToFreecellMove(game, 0, 0)));
    ASSERT_TRUE(execute(new FreecellToColumnMove(game, 0, 1)));
    ASSERT_TRUE(execute(new ColumnToFreecellMove(game, 1, 2)));
    game.undoMove();
    game.undoMove();
    // Two undos leave only move 0 in effect, with KC in freecell 0. The new move takes index 1 and
    // the old moves 1 and 2 are dropped.
    ASSERT_TRUE(execute(new FreecellToColumnMove(game, 0, 2)));
    EXPECT_EQ(game.currentMove, 1);
    EXPECT_EQ(game.moveHistory.iSize, 2);
    // The history shrinks to two while storedMoves stays at three, and the slot beyond the end is
    // null, so no destroyed move can be reached through it.
    EXPECT_EQ(game.storedMoves, 3);
    EXPECT_EQ(game.moveHistory.iData[2], nullptr);
    std::string now = boardText();
    game.redoMove();
    EXPECT_EQ(boardText(), now);
    EXPECT_EQ(columnText(2), "KC");
}

TEST_F(Board, OnlyPlayExecutesMovesAndTheFirstOneEndsTheUndoHint) {
    settings().soundEnabled = 1;
    setColumn(0, "KC");
    // A king cannot open a homecell. The refusal sounds an error and leaves the hint on.
    EXPECT_FALSE(execute(new ColumnToHomecellMove(game, 0, 0)));
    EXPECT_EQ(settings().showUndoHint, 1);
    EXPECT_EQ(errorSounds(), 1u);
    for (AppState state : {AppState::splash, AppState::dealRequested, AppState::dealing, AppState::won}) {
        settings().state = state;
        EXPECT_FALSE(execute(new ColumnToFreecellMove(game, 0, 0))) << static_cast<uint32_t>(state);
    }
    // One sound from the refusal before the loop and one for each of the four states.
    EXPECT_EQ(errorSounds(), 5u);
    // A null move is refused silently, so the count stays at five.
    EXPECT_FALSE(execute(nullptr));
    EXPECT_EQ(errorSounds(), 5u);
    settings().state = AppState::playing;
    ASSERT_TRUE(execute(new ColumnToFreecellMove(game, 0, 0)));
    EXPECT_EQ(settings().showUndoHint, 0);
    EXPECT_EQ(settings().noMoveYet, 0);
    // Undo and redo act in any state.
    settings().state = AppState::won;
    game.undoMove();
    EXPECT_EQ(columnText(0), "KC");
    game.redoMove();
    EXPECT_EQ(freecellText(), "KC - - -");
}

}  // namespace
