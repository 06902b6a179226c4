#pragma once

class GameBoard;
class Surface;

// The title screen of state 1, with its time-out.
void drawSplash(GameBoard& game, Surface& surface);
