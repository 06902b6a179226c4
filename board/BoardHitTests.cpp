/*
 * Turns stylus points into pile indexes by comparing them with positions from rules/PilePositions.
 * Taps and drops share the top-row tests but treat columns differently: a tap must lie on the
 * cards, a drop may lie far below them. Output parameters are written only on a hit, so callers
 * must check the result first.
 */
#include "board/BoardHitTests.h"

#include "rules/GameBoard.h"
#include "rules/PilePositions.h"

namespace {

constexpr int32_t kCardWidth = 26;
constexpr int32_t kCardHeight = 39;

// The cells of the top row lie side by side, a card wide each.
bool cellHit(const GameBoard& game, int32_t firstX, int32_t x, int32_t y, int32_t& cell) {
    // Both ends count, so the band is 40 rows high, while each cell below is exactly 26 columns
    // wide.
    if (y < game.topRowY || y > game.topRowY + kCardHeight) {
        return false;
    }
    for (int32_t i = 0; i < 4; ++i) {
        // With firstX 100, x 130 falls in 126 to 151 and gives cell 1.
        int32_t left = firstX + kCardWidth * i;
        if (x >= left && x < left + kCardWidth) {
            cell = i;
            return true;
        }
    }
    return false;
}

}  // namespace

bool freecellHit(const GameBoard& game, int32_t x, int32_t y, int32_t& freecell) {
    return cellHit(game, freecellPosition(game, 0).x, x, y, freecell);
}

bool homecellHit(const GameBoard& game, int32_t x, int32_t y, int32_t& homecell) {
    return cellHit(game, homecellPosition(game, 0).x, x, y, homecell);
}

bool columnHit(const GameBoard& game, int32_t x, int32_t y, int32_t& column) {
    if (y < columnPosition(game, 0, 0).y) {
        return false;
    }
    for (int32_t c = 0; c < kColumns; ++c) {
        Point first = columnPosition(game, c, 0);
        if (x >= first.x && x < first.x + kCardWidth) {
            int32_t size = game.columns[c].iSize;
            // The last card decides how far down the column reaches; an empty column is measured
            // at index 0, where its first card would lie.
            Point top = columnPosition(game, c, size > 0 ? size - 1 : 0);
            if (y > top.y + kCardHeight) {
                return false;
            }
            column = c;
            return true;
        }
    }
    return false;
}

bool dropPileAt(const GameBoard& game, int32_t x, int32_t y, int32_t& kind, int32_t& index) {
    int32_t cell = 0;
    if (freecellHit(game, x, y, cell)) {
        kind = kCellPile;
        index = cell;
        return true;
    }
    if (homecellHit(game, x, y, cell)) {
        kind = kCellPile;
        // Homecells share the freecells' kind, so the shift keeps their indexes apart.
        index = cell + kFirstHomecellTarget;
        return true;
    }
    if (y < columnPosition(game, 0, 0).y || y > 319) {
        return false;
    }
    for (int32_t c = 0; c < kColumns; ++c) {
        int32_t left = columnPosition(game, c, 0).x;
        if (x >= left && x < left + kCardWidth) {
            kind = kColumnPile;
            index = c;
            return true;
        }
    }
    return false;
}
