#pragma once

#include "foundation/Point.h"

class GameBoard;
class Surface;

// The board as the player sees it.
void drawBoard(GameBoard& game, Surface& surface);
void rebuildBoardBackground(int32_t cardTheme);

// One step of the deal animation (state 3).
void drawDealStep(GameBoard& game, Surface& surface);

// The board while playing and once won (states 4 and 5).
void drawBoardInPlay(GameBoard& game, Surface& surface);

// A release on the board while playing.
void tapBoard(GameBoard& game, Point point);
