#include "board/BoardTap.h"

#include "board/BoardHitTests.h"
#include "rules/GameBoard.h"

// Only one pile is ever found: a freecell hit ends the search even when the cell is empty.
// Homecells are only looked at once a source is selected.
void pileTappedAt(const GameBoard& game, Point point, int32_t& kind, int32_t& index) {
    index = 0;
    bool sourceSelected = game.sourceKind != kNoPile;
    if (freecellHit(game, point.x, point.y, index)) {
        kind = kCellPile;
    } else if (sourceSelected && homecellHit(game, point.x, point.y, index)) {
        kind = kCellPile;
        index += kFirstHomecellTarget;
    } else if (columnHit(game, point.x, point.y, index)) {
        kind = kColumnPile;
    } else {
        kind = kNoPile;
        index = 0;
    }
}

void tapBoardAt(GameBoard& game, Point point) {
    int32_t kind = kNoPile;
    int32_t index = 0;
    pileTappedAt(game, point, kind, index);
    game.tapPile(kind, index);
}
