#pragma once

#include <cstdint>

#include "foundation/Point.h"

class GameBoard;
class Surface;

// Cards lifted off the top of a pile (kind as for a source: 0 a freecell, 1 a column), drawn
// shifted by the offset over everything else; a count of 0 lifts nothing.
struct LiftedCards {
    int32_t kind = -1;
    int32_t index = 0;
    int32_t count = 0;
    Point offset{0, 0};
};

// An empty pile: a rounded outline filled in the theme's colours.
void drawEmptyPile(Surface& surface, int32_t x, int32_t y);

// The freecells and the homecells' top cards.
void drawTopRow(GameBoard& game, Surface& surface);

// Every pile with the selected card drawn once more, highlighted; lifted cards are left off
// their pile.
void drawPiles(GameBoard& game, Surface& surface, const LiftedCards& lifted = LiftedCards{});

// The lifted cards where they are carried, highlighted, unclipped, on the pile's spacing.
void drawLiftedCards(GameBoard& game, Surface& surface, const LiftedCards& lifted);

// How many of the pile's cards are lifted: never more than it holds.
int32_t liftedCount(const GameBoard& game, const LiftedCards& lifted);

// Where column cards are clipped: the right edge, and the bottom, which the right three
// columns share with the game number.
constexpr int32_t kColumnClipRight = 240;
int32_t columnClipBottom(int32_t column);
