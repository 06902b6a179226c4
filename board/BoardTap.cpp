#include "board/BoardHitTests.h"
#include "board/BoardTap.h"
#include "rules/GameBoard.h"

// Only one pile is ever found: a freecell hit ends the search even when the cell is empty.
// Homecells are only looked at once a source is selected.
void tapBoardAt(GameBoard& game, Point point) {
    int32_t index = 0;
    bool sourceSelected = game.sourceKind != kNoPile;
    if (freecellHit(game, point.x, point.y, index)) {
        game.tapPile(kCellPile, index);
    } else if (sourceSelected && homecellHit(game, point.x, point.y, index)) {
        game.tapPile(kCellPile, index + kFirstHomecellTarget);
    } else if (columnHit(game, point.x, point.y, index)) {
        game.tapPile(kColumnPile, index);
    } else {
        game.tapPile(kNoPile, 0);
    }
}
