#pragma once

#include <cstdint>

#include "foundation/Point.h"
#include "platform/Clock.h"

class GameBoard;
class Surface;

// The main routine: start-up, then one frame after another. It returns only when start-up
// fails; the program ends through exitProgram.
void runMainLoop();

// What comes before the first frame. False when start-up failed (already reported).
bool beginMainLoop();

// One frame: input, key commands, the 20 ms wait, then drawing and presenting.
void runFrame();

// The same frame, begun at the given time, which may have passed.
void runFrameFrom(uint32_t frameStart);

// When the next frame begins: now, or, after a frame that kept its picture, when input comes. The
// frames that follow such a frame do nothing until then, so the loop sleeps (an hour at the
// most) and the frame the input comes in begins on the beat of 20 ms frames, when
// it would have begun had every frame between run. This is the desktop's own: the handheld ran
// every frame.
uint32_t nextFrameStart();

// Draws the current application state into the surface.
void renderFrame(GameBoard& game, Surface& surface);

bool onStylusDown(GameBoard& game, Point point);
bool onStylusMove(GameBoard& game, Point point);
// The release at the tick count it came: two on the same card close together are a double-click.
bool onStylusUp(GameBoard& game, Point point, uint32_t releasedAt = GetTickCount());
