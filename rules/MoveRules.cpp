#include "rules/MoveRules.h"

#include "rules/GameBoard.h"

bool isFreecell(int32_t index) {
    return index >= 0 && index < kFreecells;
}

bool isHomecell(int32_t index) {
    return index >= 0 && index < kHomecells;
}

bool isColumn(int32_t index) {
    return index >= 0 && index < kColumns;
}

Card* topCard(GameBoard& game, int32_t column) {
    GVector<Card*>& cards = game.columns[column];
    return cards.iSize == 0 ? nullptr : cards.iData[cards.iSize - 1];
}

bool fitsHomecell(GameBoard& game, const Card& card, int32_t homecell) {
    GVector<Card*>& home = game.homecells[homecell];
    if (home.iSize == 0) {
        return card.rank == 0;
    }
    const Card* top = home.iData[home.iSize - 1];
    return card.suit == top->suit && card.rank == top->rank + 1;
}

bool fitsColumn(GameBoard& game, const Card& card, int32_t column) {
    const Card* top = topCard(game, column);
    return top == nullptr || (oppositeColour(card, *top) && card.rank == top->rank - 1);
}

int32_t homecellFor(GameBoard& game, const Card& card) {
    for (int32_t h = 0; h < kHomecells; ++h) {
        bool empty = game.homecells[h].iSize == 0;
        // An ace takes the first empty homecell; any other card the one it continues.
        if ((card.rank == 0) == empty && fitsHomecell(game, card, h)) {
            return h;
        }
    }
    return -1;
}

// Walks the source from its exposed card down. The first card of the run that is one rank
// below the destination's card decides: of the other colour it is the bottom of the moved
// cards, of the same colour the move is illegal. No card fitting means only an empty
// destination takes the run, and then the whole run.
int32_t runCount(GameBoard& game, int32_t source, int32_t destination) {
    GVector<Card*>& cards = game.columns[source];
    const Card* onto = topCard(game, destination);
    int32_t n = cards.iSize;
    for (int32_t i = n - 1; i >= 0; --i) {
        const Card* c = cards.iData[i];
        if (i < n - 1) {
            const Card* above = cards.iData[i + 1];
            if (c->rank != above->rank + 1 || !oppositeColour(*c, *above)) {
                return onto != nullptr ? kIllegalRun : n - i - 1;
            }
        }
        if (onto != nullptr && c->rank == onto->rank - 1) {
            return oppositeColour(*c, *onto) ? n - i : kIllegalRun;
        }
    }
    return onto != nullptr || n == 0 ? kIllegalRun : n;
}

int32_t carriableRun(GameBoard& game, int32_t column) {
    GVector<Card*>& cards = game.columns[column];
    int32_t run = cards.iSize > 0 ? 1 : 0;
    for (int32_t i = cards.iSize - 2; i >= 0; --i) {
        const Card* c = cards.iData[i];
        const Card* above = cards.iData[i + 1];
        if (c->rank != above->rank + 1 || !oppositeColour(*c, *above)) {
            break;
        }
        ++run;
    }
    int32_t room = moveCapacity(game, kNoPile);
    return run < room ? run : room;
}

int32_t emptyFreecells(GameBoard& game) {
    int32_t empty = 0;
    for (int32_t f = 0; f < kFreecells; ++f) {
        empty += game.freecells[f] == nullptr ? 1 : 0;
    }
    return empty;
}

int32_t emptyColumnsOtherThan(GameBoard& game, int32_t destination) {
    int32_t empty = 0;
    for (int32_t c = 0; c < kColumns; ++c) {
        empty += c != destination && game.columns[c].iSize == 0 ? 1 : 0;
    }
    return empty;
}

int32_t moveCapacity(GameBoard& game, int32_t destination) {
    return (emptyFreecells(game) + 1) * (emptyColumnsOtherThan(game, destination) + 1);
}

bool roomRefuses(GameBoard& game, int32_t destination, int32_t run, int32_t capacity) {
    return run > capacity && game.columns[destination].iSize != 0;
}

bool allCardsHome(const GameBoard& game) {
    for (int32_t h = 0; h < kHomecells; ++h) {
        if (game.homecells.iData[h].iSize != 13) {
            return false;
        }
    }
    return true;
}
