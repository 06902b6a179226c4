#pragma once

class GameBoard;

// Starts the deal animation of state 3 from its first card, with the counter reset.
void startDealAnimation(GameBoard& game);
