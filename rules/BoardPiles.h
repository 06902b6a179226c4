/*
 * Gives the rules card values instead of pointers: each card read goes through faceOf, and nothing
 * is cached.
 */
#pragma once

#include "rules/GameBoard.h"
#include "rules/PileRules.h"

// The game's board as the rules' view of its piles (rules/PileRules.h).
class BoardPiles {
public:
    explicit BoardPiles(const GameBoard& game) : game_(game) {}

    int32_t columnSize(int32_t column) const { return game_.columns.iData[column].iSize; }
    // The index is not checked: k runs from 0 to columnSize(column) - 1.
    CardFace columnCard(int32_t column, int32_t k) const { return faceOf(game_.columns.iData[column].iData[k]); }
    CardFace freecellCard(int32_t freecell) const { return faceOf(game_.freecells.iData[freecell]); }

    CardFace homecellTop(int32_t homecell) const {
        const GVector<Card*>& home = game_.homecells.iData[homecell];
        return home.iSize == 0 ? CardFace{} : faceOf(home.iData[home.iSize - 1]);
    }

    static CardFace faceOf(const Card* card) {
        return card == nullptr ? CardFace{} : CardFace{card->rank, card->suit};
    }

private:
    // Held by reference, so the board must outlive this view, and later moves show through it.
    const GameBoard& game_;
};
