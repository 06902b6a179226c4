#pragma once

#include <cstdint>

#include "foundation/Point.h"

class GameBoard;

// Where a card of each pile lies on the 240 x 320 screen (its top-left corner).
Point freecellPosition(const GameBoard& game, int32_t freecell);
Point homecellPosition(const GameBoard& game, int32_t homecell);

// Card k of a column, spaced for the column's present size.
Point columnPosition(const GameBoard& game, int32_t column, int32_t index);

// The vertical spacing of a column holding n cards: the right three columns share the bottom
// of the screen with the game label, so they close up sooner.
int32_t columnSpacing(int32_t column, int32_t size);
