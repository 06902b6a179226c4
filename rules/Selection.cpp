/*
 * Turns taps on piles into a selection and then into moves. The first tap on a freecell or column
 * holding cards makes it the source; the next goes through createMove, which picks the move type
 * from the source and target kinds, and on to executeMove. Between taps the selection lives in the
 * board's sourceKind and sourceIndex, with kNoPile meaning that nothing is selected.
 */
#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "rules/MoveRules.h"
#include "rules/SessionEvents.h"

namespace {

void sound(BoardSound id) {
    sessionEvents().playSound(id);
}

bool isFreecellTarget(int32_t kind, int32_t index) {
    return kind == kCellPile && isFreecell(index);
}

bool isHomecellTarget(int32_t kind, int32_t index) {
    return kind == kCellPile && index >= kFirstHomecellTarget && index < kFirstHomecellTarget + kHomecells;
}

// With nothing selected a freecell or column holding cards becomes the source.
void selectSource(GameBoard& game, int32_t kind, int32_t index) {
    // The index test comes first in each pair, so the array is read only once it passes.
    bool holdsCards = (isFreecellTarget(kind, index) && game.freecells[index] != nullptr) ||
                      (kind == kColumnPile && isColumn(index) && game.columns[index].iSize != 0);
    if (holdsCards) {
        game.sourceKind = kind;
        game.sourceIndex = index;
        sound(BoardSound::click);
    }
}

}  // namespace

Move* createMove(GameBoard& board, int32_t sourceKind, int32_t sourceIndex, int32_t targetKind,
                 int32_t targetIndex) {
    // Meaningful only once isHomecellTarget passes: kFirstHomecellTarget + 2 gives homecell 2.
    int32_t homecell = targetIndex - kFirstHomecellTarget;
    if (sourceKind == kColumnPile) {
        if (isFreecellTarget(targetKind, targetIndex)) {
            return new ColumnToFreecellMove(board, sourceIndex, targetIndex);
        }
        if (isHomecellTarget(targetKind, targetIndex)) {
            return new ColumnToHomecellMove(board, sourceIndex, homecell);
        }
        if (targetKind == kColumnPile && targetIndex != sourceIndex) {
            return new ColumnToColumnMove(board, sourceIndex, targetIndex);
        }
    } else if (sourceKind == kCellPile) {
        if (isHomecellTarget(targetKind, targetIndex)) {
            return new FreecellToHomecellMove(board, sourceIndex, homecell);
        }
        if (targetKind == kColumnPile) {
            return new FreecellToColumnMove(board, sourceIndex, targetIndex);
        }
    }
    // Reached for the same column or freecell to freecell, for instance; tapPile then decides what
    // the tap means.
    return nullptr;
}

// A carried-out move clears the selection itself; a refused one leaves it, except when there
// was not room enough.
void GameBoard::tapPile(int32_t kind, int32_t index) {
    if (sourceKind == kNoPile) {
        selectSource(*this, kind, index);
        return;
    }
    if (kind == kNoPile) {
        sound(BoardSound::error);
        return;
    }
    targetKind = kind;
    targetIndex = index;
    Move* move = createMove(*this, sourceKind, sourceIndex, kind, index);
    if (move != nullptr) {
        executeMove(move);
    } else if (sourceKind == kind && sourceIndex == index) {
        // Tested before the freecell case below, which a second tap on the selected freecell would
        // also match, leaving it selected.
        sound(BoardSound::click);
        sourceKind = kNoPile;
    } else if (sourceKind == kCellPile && isFreecellTarget(kind, index) && freecells[index] != nullptr) {
        // With freecell 0 selected, a tap on occupied freecell 2 selects 2 instead.
        sourceIndex = index;
    }
}
