/*
 * Plays random taps, undos and redos on twelve deals and checks after each step that no card is
 * lost or doubled and that the history stays well formed. Afterwards it undoes everything and
 * expects the dealt board back. The generator is seeded with the round number, so a failing round
 * and step can be repeated.
 */
#include <map>
#include <random>

#include "tests/rules/BoardFixture.h"

namespace {

// Every card of the shoe lies on exactly one pile.
void expectEveryCardOnce(GameBoard& game) {
    // Keyed by address, not by rank and suit, so a copy of a card would not pass for the original.
    std::map<const Card*, int> seen;
    for (int32_t c = 0; c < kColumns; ++c) {
        for (int32_t k = 0; k < game.columns[c].iSize; ++k) {
            ++seen[game.columns[c].iData[k]];
        }
    }
    for (int32_t h = 0; h < kHomecells; ++h) {
        for (int32_t k = 0; k < game.homecells[h].iSize; ++k) {
            ++seen[game.homecells[h].iData[k]];
        }
    }
    for (int32_t f = 0; f < kFreecells; ++f) {
        if (game.freecells[f] != nullptr) {
            ++seen[game.freecells[f]];
        }
    }
    ASSERT_EQ(seen.size(), 52u);
    for (int32_t k = 0; k < 52; ++k) {
        // Looking up a card that is on no pile inserts a count of 0, which fails here too.
        ASSERT_EQ(seen[game.shoe->cards.iData[k]], 1);
    }
}

void expectConsistentHistory(GameBoard& game) {
    // The index runs from -1, with no move in effect, to the last entry of the history.
    ASSERT_GE(game.currentMove, -1);
    ASSERT_LT(game.currentMove, game.moveHistory.iSize);
    ASSERT_LE(game.moveHistory.iSize, game.storedMoves);
    for (int32_t k = 0; k < game.moveHistory.iSize; ++k) {
        ASSERT_NE(game.moveHistory.iData[k], nullptr);
    }
}

TEST_F(Board, RandomTapsUndosAndRedosNeverLoseACard) {
    for (uint32_t round = 0; round < 12; ++round) {
        std::mt19937 random(round);
        settings().gameNumber = static_cast<int32_t>(round * 7919);
        // Autoplay is on in the odd rounds.
        settings().autoplayEnabled = round % 2;
        game.newGame(true);
        settings().state = AppState::playing;
        std::string dealt = boardText();
        for (int step = 0; step < 400; ++step) {
            // Of twenty values three undo, two redo and fifteen tap.
            uint32_t action = random() % 20;
            if (action < 3) {
                game.undoMove();
            } else if (action < 5) {
                game.redoMove();
            } else {
                // Gives -1 to 7: one value in nine taps no pile, and the rest divide evenly
                // between kinds 0 and 1.
                int32_t kind = static_cast<int32_t>(random() % 9) - 1;
                game.tapPile(kind < 0 ? kNoPile : kind % 2, static_cast<int32_t>(random() % 8));
            }
            expectEveryCardOnce(game);
            expectConsistentHistory(game);
            // A failed assertion in a helper only returns from that helper, so the test has to
            // look for it and stop itself.
            if (HasFatalFailure()) {
                FAIL() << "round " << round << " step " << step;
            }
        }
        // Cards moved by autoplay have to come back as well for the boards to match.
        while (game.currentMove >= 0) {
            game.undoMove();
        }
        EXPECT_EQ(boardText(), dealt) << round;
    }
}

}  // namespace
