#include "rules/NamedMove.h"

#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "rules/MoveRules.h"

namespace {

MoveJudgement refused(Refusal refusal) {
    return MoveJudgement{refusal, 0, 0};
}

MoveJudgement allowedIf(bool allowed, Refusal otherwise) {
    return refused(allowed ? Refusal::none : otherwise);
}

// A column's run onto another column: the run rule, then the room to carry it.
MoveJudgement judgeRun(GameBoard& game, int32_t source, int32_t destination) {
    int32_t run = runCount(game, source, destination);
    if (run == kIllegalRun) {
        return refused(Refusal::noCardOfRunFits);
    }
    int32_t capacity = moveCapacity(game, destination);
    if (roomRefuses(game, destination, run, capacity)) {
        return MoveJudgement{Refusal::noRoom, capacity, run};
    }
    return refused(Refusal::none);
}

}  // namespace

Card* cardOn(GameBoard& game, const BoardPile& pile) {
    return pile.kind == PileKind::column ? topCard(game, pile.index) : game.freecells[pile.index];
}

MoveJudgement judgeMove(GameBoard& game, const BoardPile& source, const BoardPile& destination) {
    if (allCardsHome(game)) {
        return refused(Refusal::gameWon);
    }
    if (source.kind == PileKind::homecells) {
        return refused(Refusal::fromHomecells);
    }
    Card* card = cardOn(game, source);
    if (card == nullptr) {
        return refused(Refusal::emptySource);
    }
    if (destination.kind == PileKind::freecell) {
        if (source.kind == PileKind::freecell) {
            return refused(Refusal::freecellToFreecell);
        }
        return allowedIf(game.freecells[destination.index] == nullptr, Refusal::freecellTaken);
    }
    if (destination.kind == PileKind::homecells) {
        return allowedIf(homecellFor(game, *card) >= 0, Refusal::noHomecell);
    }
    if (source.kind == PileKind::column && source.index == destination.index) {
        return refused(Refusal::ontoItself);
    }
    if (source.kind == PileKind::freecell) {
        return allowedIf(fitsColumn(game, *card, destination.index), Refusal::cardDoesNotFit);
    }
    return judgeRun(game, source.index, destination.index);
}

Move* moveBetween(GameBoard& game, const BoardPile& source, const BoardPile& destination) {
    int32_t sourceKind = source.kind == PileKind::column ? kColumnPile : kCellPile;
    int32_t targetKind = destination.kind == PileKind::column ? kColumnPile : kCellPile;
    int32_t targetIndex = destination.index;
    if (destination.kind == PileKind::homecells) {
        targetIndex = homecellFor(game, *cardOn(game, source)) + kFirstHomecellTarget;
    }
    return createMove(game, sourceKind, source.index, targetKind, targetIndex);
}

std::string roomMessage(int32_t capacity, int32_t count) {
    return "There is only enough room to move " + std::to_string(capacity) + " cards, and you need to move " +
           std::to_string(count) + ".";
}
