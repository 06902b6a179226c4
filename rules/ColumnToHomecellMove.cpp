/*
 * Sends a column's top card home and can bring it back, with all checks made before the board
 * changes.
 */
#include "rules/BoardEvents.h"
#include "rules/CardSteps.h"
#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "rules/MoveRules.h"
#include "rules/PileTransfer.h"

bool ColumnToHomecellMove::execute() {
    if (!isColumn(source) || !isHomecell(destination)) {
        return false;
    }
    Card* card = topCard(board, source);
    if (card == nullptr || !fitsHomecell(board, *card, destination)) {
        return false;
    }
    board.sourceKind = kNoPile;
    board.targetKind = kCellPile;
    // Homecells come after the four freecells in target numbering: homecell 2 becomes target 6.
    board.targetIndex = destination + kFirstHomecellTarget;
    stepColumnToHomecell(board, source, destination, boardEvents().animationFrames());
    return true;
}

bool ColumnToHomecellMove::undo() {
    // The card must again be the homecell's top one, so undo runs in reverse order.
    transferTopCard(board.homecells[destination], board.columns[source]);
    board.targetIndex = source;
    board.targetKind = kColumnPile;
    return true;
}
