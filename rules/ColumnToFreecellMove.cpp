/*
 * Moves a column's top card into an empty freecell and back; a refused move changes nothing.
 */
#include "rules/BoardEvents.h"
#include "rules/CardSteps.h"
#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "rules/MoveRules.h"
#include "rules/PileTransfer.h"

bool ColumnToFreecellMove::execute() {
    if (!isColumn(source) || !isFreecell(destination) || board.columns[source].iSize == 0 ||
        board.freecells[destination] != nullptr) {
        return false;
    }
    // The codes are set before the step, whose redraw already sees them.
    board.sourceKind = kNoPile;
    board.targetKind = kCellPile;
    board.targetIndex = destination;
    stepColumnToFreecell(board, source, destination, boardEvents().animationFrames());
    return true;
}

bool ColumnToFreecellMove::undo() {
    // Counts on the freecell still holding this move's card, so later moves are undone first.
    transferFreecellToPile(board, destination, board.columns[source]);
    board.targetIndex = source;
    board.targetKind = kColumnPile;
    return true;
}
