#pragma once

#include <cstdint>

class GameBoard;

// One card from one pile to another, as one flight in the given number of frames: the card
// is taken off, the board redrawn without it, the card flown and then placed. No rule is
// checked here; the commands check theirs first.
void stepColumnToFreecell(GameBoard& game, int32_t column, int32_t freecell, int32_t frames);
void stepColumnToHomecell(GameBoard& game, int32_t column, int32_t homecell, int32_t frames);
void stepColumnToColumn(GameBoard& game, int32_t from, int32_t to, int32_t frames);
void stepFreecellToColumn(GameBoard& game, int32_t freecell, int32_t column, int32_t frames);
void stepFreecellToHomecell(GameBoard& game, int32_t freecell, int32_t homecell, int32_t frames);
