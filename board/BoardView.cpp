#include "board/BoardView.h"

// The board view arrives with the card artwork; until then the board draws nothing.

void drawBoard(GameBoard&, Surface&) {}

void rebuildBoardBackground(int32_t) {}

void drawDealStep(GameBoard&, Surface&) {}

void drawBoardInPlay(GameBoard&, Surface&) {}

void tapBoard(GameBoard&, Point) {}
