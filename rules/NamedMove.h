#pragma once

#include <cstdint>
#include <string>

#include "foundation/PileMove.h"
#include "rules/PileRules.h"

class Card;
class GameBoard;
class Move;

// A pile as the notation names it: a column or a freecell with its index, or the homecells.
struct BoardPile {
    PileKind kind = PileKind::none;
    int32_t index = 0;
};

// Why the rules refuse a move from one named pile to another.
enum class Refusal {
    none,                // the move is allowed
    gameWon,             // every card is home already
    fromHomecells,       // cards never leave the homecells
    emptySource,         // the source has no card
    freecellToFreecell,  // cards do not move from one freecell to another
    freecellTaken,       // the freecell holds a card
    noHomecell,          // no homecell takes the card
    ontoItself,          // a column onto itself
    cardDoesNotFit,      // a freecell's card does not go on the column
    noCardOfRunFits,     // no card of the column's run goes on the other column
    noRoom,              // the run needs more room than there is to carry it
};

// For a run from one column to another, allowed or refused for room, the cards there is room
// to move and the cards the run rule moves: an allowed run carries the fewer of the two.
struct MoveJudgement {
    Refusal refusal = Refusal::none;
    int32_t capacity = 0;
    int32_t count = 0;
};

// The exposed card of the column or the freecell's card; null when it is empty.
Card* cardOn(GameBoard& game, const BoardPile& pile);

// Judges the move on the game's board by the rules the moves themselves apply, without making
// it. The piles must be piles of the board (as parsed from the notation).
MoveJudgement judgeMove(GameBoard& game, const BoardPile& source, const BoardPile& destination);

namespace pile_rules {

template <typename P>
CardFace cardOnPile(const P& piles, const BoardPile& pile) {
    if (pile.kind == PileKind::column) {
        return exposedCard(piles, pile.index);
    }
    return pile.kind == PileKind::freecell ? piles.freecellCard(pile.index) : CardFace{};
}

inline MoveJudgement refused(Refusal refusal) {
    return MoveJudgement{refusal, 0, 0};
}

inline MoveJudgement allowedIf(bool allowed, Refusal otherwise) {
    return refused(allowed ? Refusal::none : otherwise);
}

// A column's run onto another column: the run rule, then the room to carry it.
template <typename P>
MoveJudgement judgeRun(const P& piles, int32_t source, int32_t destination) {
    int32_t run = runCount(piles, source, destination);
    if (run == kIllegalRun) {
        return refused(Refusal::noCardOfRunFits);
    }
    int32_t capacity = moveCapacity(piles, destination);
    return MoveJudgement{roomRefuses(piles, destination, run, capacity) ? Refusal::noRoom : Refusal::none, capacity, run};
}

// The one judge of a move between two piles, on any view of a position (rules/PileRules.h).
template <typename P>
MoveJudgement judgeMove(const P& piles, const BoardPile& source, const BoardPile& destination) {
    if (allCardsHome(piles)) {
        return refused(Refusal::gameWon);
    }
    if (source.kind == PileKind::homecells) {
        return refused(Refusal::fromHomecells);
    }
    CardFace card = cardOnPile(piles, source);
    if (card.rank < 0) {
        return refused(Refusal::emptySource);
    }
    if (destination.kind == PileKind::freecell) {
        if (source.kind == PileKind::freecell) {
            return refused(Refusal::freecellToFreecell);
        }
        return allowedIf(piles.freecellCard(destination.index).rank < 0, Refusal::freecellTaken);
    }
    if (destination.kind == PileKind::homecells) {
        return allowedIf(homecellFor(piles, card) >= 0, Refusal::noHomecell);
    }
    if (source.kind == PileKind::column && source.index == destination.index) {
        return refused(Refusal::ontoItself);
    }
    if (source.kind == PileKind::freecell) {
        return allowedIf(fitsColumn(piles, card, destination.index), Refusal::cardDoesNotFit);
    }
    return judgeRun(piles, source.index, destination.index);
}

}  // namespace pile_rules

// The move between the piles, for a move judged allowed: to the homecells it goes to the one
// that takes the card.
Move* moveBetween(GameBoard& game, const BoardPile& source, const BoardPile& destination);

// The capacity message: the room there is and the cards a run needs.
std::string roomMessage(int32_t capacity, int32_t count);
