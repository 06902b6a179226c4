/*
 * Copies the cards of the live board into values that hold no pointer to it, then counts and looks
 * up what is home from such a copy.
 */
#include "solver/Position.h"

namespace {

PlainCard plain(const Card* card) {
    return card == nullptr ? PlainCard{} : PlainCard{static_cast<int8_t>(card->rank), static_cast<int8_t>(card->suit)};
}

}  // namespace

Position positionOf(GameBoard& game) {
    Position position;
    for (int32_t c = 0; c < kColumns; ++c) {
        GVector<Card*>& cards = game.columns[c];
        for (int32_t k = 0; k < cards.iSize; ++k) {
            position.columns[c].push_back(plain(cards.iData[k]));
        }
    }
    for (int32_t f = 0; f < kFreecells; ++f) {
        position.freecells[f] = plain(game.freecells[f]);
    }
    for (int32_t h = 0; h < kHomecells; ++h) {
        GVector<Card*>& home = game.homecells[h];
        position.homecells[h] = home.iSize == 0 ? PlainCard{} : plain(home.iData[home.iSize - 1]);
    }
    return position;
}

int32_t cardsHome(const Position& position) {
    int32_t home = 0;
    for (const PlainCard& top : position.homecells) {
        // An empty homecell has rank -1 and adds nothing: tops of rank 4, -1, 0 and 12 give 5 + 0
        // + 1 + 13 = 19.
        home += top.rank + 1;
    }
    return home;
}

int32_t homeRankOf(const Position& position, int32_t suit) {
    int32_t rank = -1;
    for (PlainCard top : position.homecells) {
        // An empty homecell carries suit 0, so without isCard one lying after the pile of suit 0
        // would put the rank back to -1.
        rank = top.isCard() && top.suit == suit ? top.rank : rank;
    }
    return rank;
}
