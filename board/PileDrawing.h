#pragma once

#include <cstdint>

class GameBoard;
class Surface;

// An empty pile: a rounded outline filled in the theme's colours.
void drawEmptyPile(Surface& surface, int32_t x, int32_t y);

// The freecells and the homecells' top cards.
void drawTopRow(GameBoard& game, Surface& surface);

// Every pile with the selected card drawn once more, highlighted.
void drawPiles(GameBoard& game, Surface& surface);

// Where column cards are clipped: the right edge, and the bottom, which the right three
// columns share with the game number.
constexpr int32_t kColumnClipRight = 240;
int32_t columnClipBottom(int32_t column);
