/*
 * Checks which moves the rules accept and how taps turn into moves. Single-card placements run
 * through execute, while the length of a run and the room for it are also asked directly from
 * runCount and moveCapacity. A run onto a card needs an exact number of cards and is refused if
 * there is too little room; onto an empty column it is shortened to fit. The tap tests go through
 * tapPile, where a first tap selects a source in sourceKind and sourceIndex and a second one tries
 * the move.
 */
#include "rules/MoveRules.h"
#include "tests/rules/BoardFixture.h"

namespace {

// Every single-card placement, with the board each one meets.
TEST_F(Board, EachPlacementRuleTakesOnlyTheCardsItShould) {
    // Names the source and destination of a case and so decides which piles are filled and which
    // command is built.
    enum Kind { kColumnToFreecell, kColumnToHomecell, kFreecellToColumn, kFreecellToHomecell };
    struct Case {
        const char* what;
        Kind kind;
        const char* moving;  // the card on the source, or "" for an empty source
        const char* onto;    // the destination's top card, or "" when it is empty
        // Stands for both the result of execute and whether the board text changes.
        bool taken;
    };
    for (Case c : {Case{"to an empty freecell", kColumnToFreecell, "5H", "", true},
                   Case{"to a full freecell", kColumnToFreecell, "5H", "9C", false},
                   Case{"from an empty column", kColumnToFreecell, "", "", false},
                   Case{"an ace to an empty homecell", kColumnToHomecell, "AD", "", true},
                   Case{"a two to an empty homecell", kColumnToHomecell, "2D", "", false},
                   Case{"the next card of the suit", kColumnToHomecell, "3D", "2D", true},
                   Case{"another suit's next card", kColumnToHomecell, "3H", "2D", false},
                   Case{"a rank too high", kColumnToHomecell, "4D", "2D", false},
                   Case{"from an empty column home", kColumnToHomecell, "", "", false},
                   Case{"onto the other colour one above", kFreecellToColumn, "9H", "TS", true},
                   Case{"onto its own colour class", kFreecellToColumn, "9D", "TH", false},
                   Case{"onto a club from a spade", kFreecellToColumn, "9S", "TC", false},
                   Case{"onto the other colour two above", kFreecellToColumn, "8H", "TS", false},
                   Case{"a king onto an empty column", kFreecellToColumn, "KH", "", true},
                   Case{"from an empty freecell", kFreecellToColumn, "", "TS", false},
                   Case{"an ace home from a freecell", kFreecellToHomecell, "AS", "", true},
                   Case{"the next spade from a freecell", kFreecellToHomecell, "2S", "AS", true},
                   Case{"a club onto spades from a freecell", kFreecellToHomecell, "2C", "AS", false}}) {
        // Cases share one board, so each starts from an empty one, in the only state that accepts
        // moves.
        game.clearBoard();
        settings().state = AppState::playing;
        std::string moving = c.moving;
        std::string onto = c.onto;
        Move* move = nullptr;
        switch (c.kind) {
            case kColumnToFreecell:
                setColumn(2, moving);
                // Without a text the freecell simply stays empty after clearBoard.
                if (!onto.empty()) {
                    setFreecell(1, onto);
                }
                move = new ColumnToFreecellMove(game, 2, 1);
                break;
            case kColumnToHomecell:
            case kFreecellToHomecell:
                if (c.kind == kColumnToHomecell) {
                    setColumn(2, moving);
                } else if (!moving.empty()) {
                    setFreecell(1, moving);
                }
                if (!onto.empty()) {
                    // Homecell 3 serves the diamond cases as well as the spade ones, so an empty
                    // homecell is not tied to a suit by its index.
                    setHomecellUpTo(3, onto);
                }
                // The cast gives both branches the common type Move*; two different command
                // pointers would not convert to each other.
                move = c.kind == kColumnToHomecell ? static_cast<Move*>(new ColumnToHomecellMove(game, 2, 3))
                                                   : new FreecellToHomecellMove(game, 1, 3);
                break;
            case kFreecellToColumn:
                if (!moving.empty()) {
                    setFreecell(1, moving);
                }
                setColumn(2, onto);
                move = new FreecellToColumnMove(game, 1, 2);
                break;
        }
        std::string before = boardText();
        EXPECT_EQ(execute(move), c.taken) << c.what;
        // Catches a refused move that still shifted a card, and an accepted one that did nothing.
        EXPECT_EQ(boardText() != before, c.taken) << c.what;
    }
}

// The run rule walks the source from its exposed card; the first card one rank below the
// destination's top decides.
TEST_F(Board, TheRunRuleFindsTheCardsToMove) {
    // Columns are written from the covered end to the exposed card. For KC 9H 8S 7H onto TC the
    // walk passes 7H and 8S and stops at 9H, one rank below the ten and of the other colour, so
    // three cards move.
    struct Case {
        const char* source;
        const char* destination;
        int32_t count;
    };
    // An empty destination takes the longest run: KC 9H 8S 7H gives 3, because the king does not
    // continue the nine, and 9H 9S 8H gives 2, because two nines do not follow each other. An
    // empty source has nothing to move, whatever the destination is.
    for (Case c : {Case{"KC 9H 8S 7H", "TC", 3}, Case{"KC 9H 8S 7H", "9D", 2}, Case{"KC 9H 8S 7H", "8C", 1},
                   Case{"KC 9H 8S 7H", "7D", kIllegalRun}, Case{"KC 9H 8S 7H", "", 3},
                   Case{"9H 8S 7H", "", 3}, Case{"9H 8S 7H", "TS", 3}, Case{"5D 9H 8S 7H", "JD", kIllegalRun},
                   // 8S fits on 9C by rank but has its colour: no other card of the run is tried.
                   Case{"KC 9H 8S 7H", "9C", kIllegalRun}, Case{"KC 9H 8S 7H", "8D", kIllegalRun},
                   Case{"9H 9S 8H", "9C", 1}, Case{"9H 9S 8H", "", 2}, Case{"", "", kIllegalRun},
                   Case{"", "9C", kIllegalRun}}) {
        // Replaces what the previous case put there, so the board needs no clearing between cases.
        setColumn(0, c.source);
        setColumn(1, c.destination);
        EXPECT_EQ(runCount(game, 0, 1), c.count) << c.source << " onto " << c.destination;
    }
}

TEST_F(Board, CapacityIsAProductOfFreecellsAndOtherEmptyColumns) {
    // One card in each of columns 0 to 5; the two freecells filled next leave two free.
    fillColumns(0, {"KC", "KD", "KS", "KH", "QC", "QD"});
    setFreecell(0, "AC");
    setFreecell(1, "AD");
    // Columns 6 and 7 are empty: 2 free freecells and 2 other empty columns.
    EXPECT_EQ(moveCapacity(game, 0), 9);
    // An empty destination is not counted.
    EXPECT_EQ(moveCapacity(game, 7), 6);
}

TEST_F(Board, ARunTooLongForTheRoomIsRefusedWithTheMessage) {
    setColumn(0, "KC 9H 8S 7H 6C 5D");
    setColumn(1, "TS");
    // No column is left empty and the aces and low clubs fill three freecells, so there is room
    // for (1 + 1) * (0 + 1) = 2 cards, while 9H to 5D onto TS needs five.
    fillColumns(2, {"KD", "KS", "KH", "QD", "QH", "JD"});
    setFreecell(0, "AC");
    setFreecell(1, "2C");
    setFreecell(2, "3C");
    // Selects column 0 directly, so the tap below is already the second one, which tries the move.
    game.sourceKind = kColumnPile;
    game.sourceIndex = 0;
    std::string before = boardText();
    game.tapPile(kColumnPile, 1);
    EXPECT_EQ(boardText(), before);
    EXPECT_EQ(fake::callsStartingWith("ShowMessageBox"),
              (std::vector<std::string>{"ShowMessageBox(There is only enough room to move 2 cards, and you need to "
                                        "move 5.,ERROR,0,2000)"}));
    // This refusal drops the selection, unlike an ordinary refused move, which keeps it.
    EXPECT_EQ(game.sourceKind, kNoPile);
    EXPECT_EQ(errorSounds(), 1u);  // the refusal's own, not a second one
    EXPECT_EQ(settings().errorShown, 0);
}

TEST_F(Board, ARunOntoAnEmptyColumnTakesAsManyCardsAsThereIsRoomFor) {
    setColumn(0, "KC 9H 8S 7H 6C 5D");
    fillColumns(3, {"KD", "KS", "KH", "QD", "QH"});
    setFreecell(0, "AC");
    setFreecell(1, "2C");
    setFreecell(2, "3C");
    // The run from 9H has five cards, but one free freecell and one other empty column give room
    // for (1 + 1) * (1 + 1) = 4, so 9H stays behind.
    ASSERT_TRUE(execute(new ColumnToColumnMove(game, 0, 1)));
    EXPECT_EQ(columnText(0), "KC 9H");
    EXPECT_EQ(columnText(1), "8S 7H 6C 5D");
    // Column 2 and the last freecell only lent their space and are empty again.
    EXPECT_EQ(columnText(2), "");
    EXPECT_EQ(freecellText(), "AC 2C 3C -");
}

TEST_F(Board, TapsSelectMoveAndDeselect) {
    setColumn(0, "9H");
    setColumn(1, "TS");
    setFreecell(2, "4D");
    setFreecell(3, "5C");
    // With nothing selected, neither an empty freecell nor a homecell can become the source. Cell
    // indices 0 to 3 are freecells, and homecells follow from 4.
    game.tapPile(kCellPile, 1);  // an empty freecell
    game.tapPile(kCellPile, 5);  // a homecell
    EXPECT_EQ(game.sourceKind, kNoPile);
    game.tapPile(kCellPile, 2);
    EXPECT_EQ(game.sourceKind, kCellPile);
    game.tapPile(kCellPile, 3);  // another full freecell takes over
    EXPECT_EQ(game.sourceIndex, 3);
    game.tapPile(kCellPile, 1);  // an empty one does not
    EXPECT_EQ(game.sourceIndex, 3);
    game.tapPile(kCellPile, 3);  // the selected freecell again
    EXPECT_EQ(game.sourceKind, kNoPile);
    // Selects 9H, which must stay selected through the bad tap and then go onto TS.
    game.tapPile(kColumnPile, 0);
    game.tapPile(kNoPile, 0);  // no pile: an error sound, and the selection stays
    EXPECT_EQ(errorSounds(), 1u);
    EXPECT_EQ(game.sourceKind, kColumnPile);
    game.tapPile(kColumnPile, 1);
    EXPECT_EQ(columnText(1), "TS 9H");
    EXPECT_EQ(game.sourceKind, kNoPile);
    EXPECT_EQ(game.targetKind, kColumnPile);
    EXPECT_EQ(game.targetIndex, 1);
    // A refused move keeps the selection.
    game.tapPile(kColumnPile, 1);
    // 9H cannot open the empty homecell. The attempt still moves the target to cell 4, while the
    // source remains selected and a second error sounds.
    game.tapPile(kCellPile, 4);
    EXPECT_EQ(game.sourceKind, kColumnPile);
    EXPECT_EQ(game.targetIndex, 4);
    EXPECT_EQ(errorSounds(), 2u);
}

}  // namespace
