#pragma once

#include "foundation/Point.h"

class GameBoard;
class Surface;

// The main routine: start-up, then one frame after another. It returns only when start-up
// fails; the program ends through exitProgram.
void runMainLoop();

// What comes before the first frame. False when start-up failed (already reported).
bool beginMainLoop();

// One frame: input, key commands, the 20 ms wait, then drawing and presenting.
void runFrame();

// Draws the current application state into the surface.
void renderFrame(GameBoard& game, Surface& surface);

bool onStylusDown(GameBoard& game, Point point);
bool onStylusMove(GameBoard& game, Point point);
bool onStylusUp(GameBoard& game, Point point);
