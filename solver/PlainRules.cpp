#include "solver/PlainRules.h"

#include <string>

namespace {

constexpr int32_t kIllegal = -1;

bool isRed(PlainCard card) {
    return card.suit == 1 || card.suit == 3;
}

bool oppositeColour(PlainCard a, PlainCard b) {
    return isRed(a) != isRed(b);
}

bool fitsColumn(const std::vector<PlainCard>& column, PlainCard card) {
    return column.empty() || (oppositeColour(card, column.back()) && card.rank == column.back().rank - 1);
}

// The game's run rule: the first card from the exposed one down that is one rank below the
// destination's card decides; with none, only an empty destination takes the whole run.
int32_t runCount(const std::vector<PlainCard>& cards, const std::vector<PlainCard>& onto) {
    int32_t n = static_cast<int32_t>(cards.size());
    for (int32_t i = n - 1; i >= 0; --i) {
        PlainCard c = cards[i];
        if (i < n - 1 && (c.rank != cards[i + 1].rank + 1 || !oppositeColour(c, cards[i + 1]))) {
            return onto.empty() ? n - i - 1 : kIllegal;
        }
        if (!onto.empty() && c.rank == onto.back().rank - 1) {
            return oppositeColour(c, onto.back()) ? n - i : kIllegal;
        }
    }
    return onto.empty() && n != 0 ? n : kIllegal;
}

int32_t moveCapacity(const Position& position, int32_t destination) {
    int32_t freecells = 0;
    for (PlainCard card : position.freecells) {
        freecells += card.isCard() ? 0 : 1;
    }
    int32_t columns = 0;
    for (int32_t c = 0; c < kColumns; ++c) {
        columns += c != destination && position.columns[c].empty() ? 1 : 0;
    }
    return (freecells + 1) * (columns + 1);
}

bool columnToColumn(Position& position, int32_t source, int32_t destination) {
    std::vector<PlainCard>& from = position.columns[source];
    std::vector<PlainCard>& to = position.columns[destination];
    int32_t count = source == destination ? kIllegal : runCount(from, to);
    if (count == kIllegal) {
        return false;
    }
    int32_t capacity = moveCapacity(position, destination);
    if (count > capacity) {
        if (!to.empty()) {
            return false;
        }
        count = capacity;
    }
    to.insert(to.end(), from.end() - count, from.end());
    from.resize(from.size() - count);
    return true;
}

void takeCard(Position& position, char pile) {
    if (isColumnName(pile)) {
        position.columns[pileIndexOf(pile)].pop_back();
    } else {
        position.freecells[pileIndexOf(pile)] = PlainCard{};
    }
}

// Aces and twos are always safe; any other card once both suits of the other colour have a
// card of at least one rank below it home.
bool isSafe(const Position& position, PlainCard card) {
    if (card.rank <= 1) {
        return true;
    }
    for (int32_t suit : {isRed(card) ? 0 : 1, isRed(card) ? 2 : 3}) {
        bool home = false;
        for (PlainCard top : position.homecells) {
            home = home || (top.isCard() && top.suit == suit && top.rank >= card.rank - 1);
        }
        if (!home) {
            return false;
        }
    }
    return true;
}

bool sendOneSafeCardHome(Position& position) {
    for (char pile : {'1', '2', '3', '4', '5', '6', '7', '8', 'a', 'b', 'c', 'd'}) {
        PlainCard card = cardOnPile(position, pile);
        if (card.isCard() && homecellFor(position, card) >= 0 && isSafe(position, card)) {
            return playMove(position, PileMove{pile, kHomecellsName});
        }
    }
    return false;
}

}  // namespace

PlainCard cardOnPile(const Position& position, char pile) {
    if (isColumnName(pile)) {
        const std::vector<PlainCard>& column = position.columns[pileIndexOf(pile)];
        return column.empty() ? PlainCard{} : column.back();
    }
    return isFreecellName(pile) ? position.freecells[pileIndexOf(pile)] : PlainCard{};
}

int32_t homecellFor(const Position& position, PlainCard card) {
    for (int32_t h = 0; h < kHomecells; ++h) {
        PlainCard top = position.homecells[h];
        bool fits = top.isCard() ? card.suit == top.suit && card.rank == top.rank + 1 : card.rank == 0;
        if (fits) {
            return h;
        }
    }
    return -1;
}

bool playMove(Position& position, PileMove move) {
    PlainCard card = cardOnPile(position, move.from);
    if (!card.isCard()) {
        return false;
    }
    if (move.to == kHomecellsName) {
        int32_t homecell = homecellFor(position, card);
        if (homecell < 0) {
            return false;
        }
        takeCard(position, move.from);
        position.homecells[homecell] = card;
        return true;
    }
    if (isFreecellName(move.to)) {
        PlainCard& cell = position.freecells[pileIndexOf(move.to)];
        if (!isColumnName(move.from) || cell.isCard()) {
            return false;
        }
        takeCard(position, move.from);
        cell = card;
        return true;
    }
    if (!isColumnName(move.to)) {
        return false;
    }
    std::vector<PlainCard>& to = position.columns[pileIndexOf(move.to)];
    if (isColumnName(move.from)) {
        return columnToColumn(position, pileIndexOf(move.from), pileIndexOf(move.to));
    }
    if (!fitsColumn(to, card)) {
        return false;
    }
    takeCard(position, move.from);
    to.push_back(card);
    return true;
}

void sendSafeCardsHome(Position& position) {
    while (sendOneSafeCardHome(position)) {
    }
}

std::vector<PileMove> movesAllowed(const Position& position) {
    std::string piles = "12345678abcd";
    std::string to = "12345678h";
    for (int32_t f = 0; f < kFreecells; ++f) {
        if (!position.freecells[f].isCard()) {
            to += freecellName(f);
            break;
        }
    }
    std::vector<PileMove> allowed;
    for (char from : piles) {
        for (char onto : to) {
            Position tried = position;
            if (playMove(tried, PileMove{from, onto})) {
                allowed.push_back(PileMove{from, onto});
            }
        }
    }
    return allowed;
}
