/*
 * Plays moves on a plain position while leaving the judgement to the shared pile rules, which read
 * it through a small view. A move is judged first and the cards are shifted only once it is
 * accepted, so a refusal leaves the position as it was. Both the autoplay loop and the listing of
 * allowed moves go through that same path, the listing on throwaway copies.
 */
#include "solver/PlainRules.h"

#include <string>

#include "rules/NamedMove.h"
#include "rules/PileRules.h"

namespace {

// The plain position as the rules' view of its piles (rules/PileRules.h), so it is judged by
// the game's own rules.
class PlainPiles {
public:
    explicit PlainPiles(const Position& position) : position_(position) {}

    int32_t columnSize(int32_t column) const { return static_cast<int32_t>(position_.columns[column].size()); }
    CardFace columnCard(int32_t column, int32_t k) const { return faceOf(position_.columns[column][k]); }
    CardFace freecellCard(int32_t freecell) const { return faceOf(position_.freecells[freecell]); }
    CardFace homecellTop(int32_t homecell) const { return faceOf(position_.homecells[homecell]); }

    static CardFace faceOf(PlainCard card) { return CardFace{card.rank, card.suit}; }

private:
    // Held by reference, so the view must not outlive the position, and it sees every change made
    // to it.
    const Position& position_;
};

BoardPile named(char pile) {
    return BoardPile{pileKindOf(pile), pileIndexOf(pile)};
}

// The pile must be a column with a card on it or a freecell: a column is popped unchecked, and any
// other name is taken for a freecell.
void takeCard(Position& position, char pile) {
    if (isColumnName(pile)) {
        position.columns[pileIndexOf(pile)].pop_back();
    } else {
        position.freecells[pileIndexOf(pile)] = PlainCard{};
    }
}

bool sendOneSafeCardHome(Position& position) {
    for (char pile : {'1', '2', '3', '4', '5', '6', '7', '8', 'a', 'b', 'c', 'd'}) {
        PlainCard card = cardOnPile(position, pile);
        if (card.isCard() && homecellFor(position, card) >= 0 &&
            pile_rules::isSafeHome(PlainPiles(position), PlainPiles::faceOf(card))) {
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
    return pile_rules::homecellFor(PlainPiles(position), PlainPiles::faceOf(card));
}

// Judged by the game's own rules, then carried out on the plain copy: a run between columns
// carries what the run rule finds, no more than there is room for.
bool playMove(Position& position, PileMove move) {
    BoardPile from = named(move.from);
    BoardPile to = named(move.to);
    if (from.kind == PileKind::none || to.kind == PileKind::none) {
        return false;
    }
    MoveJudgement judged = pile_rules::judgeMove(PlainPiles(position), from, to);
    if (judged.refusal != Refusal::none) {
        return false;
    }
    // Read before takeCard, which clears the place without handing the card back.
    PlainCard card = cardOnPile(position, move.from);
    if (to.kind == PileKind::homecells) {
        int32_t homecell = homecellFor(position, card);
        takeCard(position, move.from);
        position.homecells[homecell] = card;
    } else if (to.kind == PileKind::freecell) {
        takeCard(position, move.from);
        position.freecells[to.index] = card;
    } else if (from.kind == PileKind::column) {
        std::vector<PlainCard>& source = position.columns[from.index];
        std::vector<PlainCard>& destination = position.columns[to.index];
        // A run of 5 with room for 3 moves its last 3 cards, which keep their order; the other 2
        // stay behind.
        int32_t count = judged.count < judged.capacity ? judged.count : judged.capacity;
        destination.insert(destination.end(), source.end() - count, source.end());
        source.resize(source.size() - count);
    } else {
        takeCard(position, move.from);
        position.columns[to.index].push_back(card);
    }
    return true;
}

// Each card sent home restarts the scan from column 1, since it may make a card in an earlier pile
// safe. Every round takes one card off the columns or freecells, so the loop ends.
void sendSafeCardsHome(Position& position) {
    while (sendOneSafeCardHome(position)) {
    }
}

std::vector<PileMove> movesAllowed(const Position& position) {
    std::string piles = "12345678abcd";
    std::string to = "12345678h";
    // With a and b full, only c is offered as a target; with all four full, no freecell is.
    for (int32_t f = 0; f < kFreecells; ++f) {
        if (!position.freecells[f].isCard()) {
            to += freecellName(f);
            break;
        }
    }
    std::vector<PileMove> allowed;
    for (char from : piles) {
        for (char onto : to) {
            // A fresh copy for each pair, because a move that succeeds changes the position it is
            // tried on.
            Position tried = position;
            if (playMove(tried, PileMove{from, onto})) {
                allowed.push_back(PileMove{from, onto});
            }
        }
    }
    return allowed;
}
