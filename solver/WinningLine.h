#pragma once

#include <vector>

#include "foundation/PileMove.h"
#include "solver/Position.h"

// The positions a line of the game's moves passes through: the one before each move and the
// one after the last. With autoplay on, each move is followed by what autoplay sends home.
std::vector<Position> positionsAlong(const Position& start, const std::vector<PileMove>& moves, bool autoplay);

// Leaves out every stretch of the line that comes back to a position it was in before, such as
// a card put in a freecell and taken back: no position then comes twice, so the line followed
// from any position on it only goes forward.
void cutLoops(const Position& start, bool autoplay, std::vector<PileMove>& moves);
