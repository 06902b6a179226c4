/*
 * Plays a freecell's card onto a column that accepts it, or returns it to that freecell.
 */
#include "rules/BoardEvents.h"
#include "rules/CardSteps.h"
#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "rules/MoveRules.h"
#include "rules/PileTransfer.h"

bool FreecellToColumnMove::execute() {
    if (!isFreecell(source) || !isColumn(destination)) {
        return false;
    }
    Card* card = board.freecells[source];
    // The null test comes first because the fit test dereferences the card.
    if (card == nullptr || !fitsColumn(board, *card, destination)) {
        return false;
    }
    board.sourceKind = kNoPile;
    board.targetKind = kColumnPile;
    board.targetIndex = destination;
    stepFreecellToColumn(board, source, destination, boardEvents().animationFrames());
    return true;
}

bool FreecellToColumnMove::undo() {
    // Takes whatever card is on top of the column, so moves made after this one must be undone
    // already.
    transferTopCardToFreecell(board, board.columns[destination], source);
    board.targetIndex = source;
    board.targetKind = kCellPile;
    return true;
}
