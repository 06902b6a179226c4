#pragma once

#include <cstdint>

class GameContext;

// An idle desktop game draws nothing: a frame whose picture cannot differ from the one on the
// display is neither drawn nor presented. Only the board in play or won, with no menu open, no
// panel active and no redraw under a menu asked for, is kept so: drawing it changes nothing
// else and depends on no clock, and it changes only through input. Input is a window message,
// or the stylus event the frame delivers from what the messages stored; a message's key command
// acts in the next frame, and a stylus event is delivered in the next frame or follows a
// delivery; what a frame leaves waiting for the next is input too. So a frame keeps the picture when no input came since the previous frame began, and
// the frames after it have nothing to act on until input comes. A picture that changed with
// time alone would have to be drawn anew.
struct KeptPicture {
    uint32_t inputSeen = 0;  // messages handled and stylus events delivered, from the start
    uint32_t atFrameStart = 0;
    uint32_t atPreviousFrameStart = 0;
    bool steadyShown = false;  // the last picture drawn was the board in play, as it stands
    bool frameKept = false;    // the frame that ran last kept the picture
    uint32_t presentsAfterDrawing = 0;  // the present count once the frame had presented
};

// After the frame's own present: a box or a flight that presents later has changed what the
// display shows, and the next frame draws the board again.
void notePresented(GameContext& context);

// Told of every message the window procedure handles, every stylus event the frame delivers,
// and every change the board takes without input (the solver's hint).
void noteInput(GameContext& context);

// At the start of every frame.
void beginFramePicture(GameContext& context);

// At a frame's drawing: true when the picture is kept and nothing is to be drawn; otherwise what
// the frame is about to draw is noted, to be kept from then on if it is the steady board.
bool keepPicture(GameContext& context);

// At a suspended frame's drawing, which draws nothing: the display keeps its last frame, and
// when no input came since the previous frame began, the frames after it do nothing until input
// comes, as after a kept board.
void keepSuspendedPicture(GameContext& context);

// Whether the frame that ran last kept the picture: then the frames after it do nothing until
// input comes.
bool frameWasKept(const GameContext& context);

