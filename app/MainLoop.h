#pragma once

#include <cstdint>

#include "foundation/Point.h"
#include "platform/Clock.h"

class GameBoard;
class Surface;

// What comes before the first frame, without waiting: a box start-up shows is played by the
// first turns, and the splash's time counts from its end. False when start-up failed (already
// reported).
bool beginMainLoop();

// Runs whatever is due at the current tick (the frame's input and what each action left to
// play, the 20 ms wait, the drawing and the present) without ever waiting, and returns the tick
// at which it next needs to run: far ahead when idle, so input arriving earlier makes the
// caller run it earlier.
uint32_t runLoopTurn();

// Whether the loop wants the window's messages while it waits for the next turn: not during a
// flight or a sound's pause, whose beat input never cuts short.
bool loopTakesMessages();

// What is queued when nothing of the loop runs (a test acting on the game directly) is played at
// once on the clock; inside the loop's turns, where the game acts, the loop plays it.
void playQueuedOutsideTheLoop();

// Waits until the next turn is due: on the window's messages, or, during a flight or a sound's
// pause, whose beat input never cuts short, on the clock alone. The desktop's loop is this
// after every turn.
void waitForTurn(uint32_t due);

// The turns of what is under way (a box of start-up, a frame) run to their end on the clock.
void finishTurnsUnderWay();

// One whole frame for the tests, its turns run on the clock: input, key commands, what they
// led to, the 20 ms wait, then drawing and presenting. What was under way finishes first.
void runFrame();

// The same frame, begun at the given time, which may have passed.
void runFrameFrom(uint32_t frameStart);

// For the tests, the rule the turns follow between frames, waited out: the next frame begins now,
// or, after a frame that kept its picture, when input comes. The frames that follow such a frame
// do nothing until then, so the loop sleeps (an hour at the most) and the frame the input comes
// in begins on the beat of 20 ms frames, when it would have begun had every frame between run.
// This is the desktop's own: the handheld ran every frame.
uint32_t nextFrameStart();

// The frame's picture in the back buffer with the state changes around it: before it, the deal
// the splash asked for and the end of a deal that has shown every card; after it, the splash's
// time-out and the end of a redraw under a menu.
void drawFrame(GameBoard& game);

// Draws the current application state into the surface; it changes nothing.
void renderFrame(GameBoard& game, Surface& surface);

// The release at the tick count it came: two on the same card close together are a double-click.
bool onStylusUp(GameBoard& game, Point point, uint32_t releasedAt = GetTickCount());
