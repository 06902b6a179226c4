/*
 * Turns piles named by the notation into board cards, judgements and moves, translating each pile
 * into the kind and index that createMove takes.
 */
#include "rules/NamedMove.h"

#include "rules/BoardPiles.h"
#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "rules/MoveRules.h"

// Whatever is not a column is looked up as a freecell, so the homecells must not be passed.
Card* cardOn(GameBoard& game, const BoardPile& pile) {
    return pile.kind == PileKind::column ? topCard(game, pile.index) : game.freecells[pile.index];
}

MoveJudgement judgeMove(GameBoard& game, const BoardPile& source, const BoardPile& destination) {
    return pile_rules::judgeMove(BoardPiles(game), source, destination);
}

Move* moveBetween(GameBoard& game, const BoardPile& source, const BoardPile& destination) {
    int32_t sourceKind = source.kind == PileKind::column ? kColumnPile : kCellPile;
    int32_t targetKind = destination.kind == PileKind::column ? kColumnPile : kCellPile;
    int32_t targetIndex = destination.index;
    if (destination.kind == PileKind::homecells) {
        // The notation names the homecells as one pile, so the card picks which: homecell 2
        // becomes kFirstHomecellTarget + 2. The card is dereferenced unchecked, hence the need for
        // a move already judged allowed.
        targetIndex = homecellFor(game, *cardOn(game, source)) + kFirstHomecellTarget;
    }
    return createMove(game, sourceKind, source.index, targetKind, targetIndex);
}

std::string roomMessage(int32_t capacity, int32_t count) {
    return "There is only enough room to move " + std::to_string(capacity) + " cards, and you need to move " +
           std::to_string(count) + ".";
}
