/*
 * Hands card pointers from pile to pile; writing at index iSize appends to the target.
 */
#include "rules/PileTransfer.h"

#include "rules/GameBoard.h"

void transferTopCard(GVector<Card*>& from, GVector<Card*>& to) {
    if (from.iSize > 0) {
        to[to.iSize] = from.popBack();
    }
}

void transferTopCardToFreecell(GameBoard& game, GVector<Card*>& from, int32_t freecell) {
    if (from.iSize > 0) {
        // Overwrites what the freecell held, so it must be empty or that card drops off the board.
        game.freecells[freecell] = from.popBack();
    }
}

void transferFreecellToPile(GameBoard& game, int32_t freecell, GVector<Card*>& to) {
    Card* card = game.freecells[freecell];
    if (card != nullptr) {
        game.freecells[freecell] = nullptr;
        to[to.iSize] = card;
    }
}
