#pragma once

#include <cstdint>

class GameBoard;

// Which pile a tap at (x, y) lies on; each gives the pile's index when it hits.
bool freecellHit(const GameBoard& game, int32_t x, int32_t y, int32_t& freecell);
bool homecellHit(const GameBoard& game, int32_t x, int32_t y, int32_t& homecell);

// A tap anywhere on a column's visible cards, or on an empty column's outline.
bool columnHit(const GameBoard& game, int32_t x, int32_t y, int32_t& column);

// The pile a drop at (x, y) lands on, as a target (kind 0 a cell, 4 to 7 the homecells; kind 1
// a column): a freecell, a homecell, or a column anywhere below its first card's top, since a
// dragged card is let go over the column rather than on its cards. False off the piles.
bool dropPileAt(const GameBoard& game, int32_t x, int32_t y, int32_t& kind, int32_t& index);
