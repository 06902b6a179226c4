#pragma once

#include <cstdint>

class GameBoard;
class Surface;

// Starts the deal animation of state 3 from its first card, with the counter reset.
void startDealAnimation(GameBoard& game);

// How many cards of the board's deal have been shown so far (0 to 52); a new board has shown none.
int32_t dealCounter();

// Every card of the deal has been shown.
bool dealFinished();

// One step of the deal: the board, the deck and the cards dealt so far, then the next card
// flies to its place. Nothing once the deal is finished.
void drawDealStep(GameBoard& game, Surface& surface);
