#pragma once

#include "foundation/Point.h"

class GameBoard;

// The pile a release on the board taps, as a target (kind -1 for none).
void pileTappedAt(const GameBoard& game, Point point, int32_t& kind, int32_t& index);

// A release on the board while playing: the pile it lies on is tapped.
void tapBoardAt(GameBoard& game, Point point);
