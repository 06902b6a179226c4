#pragma once

#include "foundation/Point.h"

class GameBoard;

// A release on the board while playing: the pile it lies on is tapped.
void tapBoardAt(GameBoard& game, Point point);
