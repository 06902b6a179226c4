#pragma once

#include <cstdint>

class GameBoard;

// Which pile a tap at (x, y) lies on; each gives the pile's index when it hits.
bool freecellHit(const GameBoard& game, int32_t x, int32_t y, int32_t& freecell);
bool homecellHit(const GameBoard& game, int32_t x, int32_t y, int32_t& homecell);

// A tap anywhere on a column's visible cards, or on an empty column's outline.
bool columnHit(const GameBoard& game, int32_t x, int32_t y, int32_t& column);
