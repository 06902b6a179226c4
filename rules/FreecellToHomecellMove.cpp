/*
 * Sends a freecell's card to a homecell that accepts it, and undo puts it back in the same
 * freecell.
 */
#include "rules/BoardEvents.h"
#include "rules/CardSteps.h"
#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "rules/MoveRules.h"
#include "rules/PileTransfer.h"

bool FreecellToHomecellMove::execute() {
    if (!isFreecell(source) || !isHomecell(destination)) {
        return false;
    }
    Card* card = board.freecells[source];
    if (card == nullptr || !fitsHomecell(board, *card, destination)) {
        return false;
    }
    board.sourceKind = kNoPile;
    board.targetKind = kCellPile;
    // Offset past the freecells, so homecell 0 is target 4.
    board.targetIndex = destination + kFirstHomecellTarget;
    stepFreecellToHomecell(board, source, destination, boardEvents().animationFrames());
    return true;
}

bool FreecellToHomecellMove::undo() {
    transferTopCardToFreecell(board, board.homecells[destination], source);
    // Needs no offset, as freecells are targets 0 to 3 under the same cell kind.
    board.targetIndex = source;
    board.targetKind = kCellPile;
    return true;
}
