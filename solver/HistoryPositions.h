#pragma once

#include <vector>

#include "rules/GameBoard.h"
#include "solver/Position.h"

// The positions the game passed through on its way to where it stands: the deal first, then
// the one after each move made since, up to the current one (moves undone are not on the way).
// They are found by taking the moves back on a plain copy, so the board is not touched.
std::vector<Position> positionsOfHistory(GameBoard& game);
