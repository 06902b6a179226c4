#pragma once

class GameBoard;
class Surface;

// The title screen of state 1.
void drawSplash(Surface& surface);

// The splash has been shown long enough once start-up finished; play then begins.
bool splashTimeIsUp(const GameBoard& game);
