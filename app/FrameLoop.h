#pragma once

#include <cstdint>

#include "app/LoopFrame.h"
#include "foundation/Point.h"

class GameBoard;
class GameContext;
class Surface;

// The frame loop over the context it runs. One turn runs what is due at the current tick (the
// frame's input, each action with the overlays it queued played before the next acts, the
// 20 ms wait, the drawing with its state changes, the present) and never waits; it names the
// tick it is next due, and the caller waits for it (`waitForTurn`).
class FrameLoop {
public:
    explicit FrameLoop(GameContext& context) : context_(context) {}
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Start-up; false when it failed (already reported). A box it showed is played by the first
    // turns.
    bool begin();

    uint32_t runTurn();

    // The desktop's loop: start-up, then one turn after another, each followed by the wait for the
    // next. It returns only when start-up fails; the program ends through exitProgram.
    void run();

    // Until the next turn is due: on the window's messages, or on the clock alone while a flight
    // or a sound's pause plays, so input never cuts their beat short.
    void waitForTurn(uint32_t due);
    bool takesMessages() const;

    // Whether a frame or start-up's box is under way, and their turns run to the end.
    bool running() const;
    void finishTurnsUnderWay();

    // A whole frame begun at the given tick, its turns run on the clock.
    void runFrameFrom(uint32_t frameStart);

    // When the next frame begins: now, or, after a frame that kept its picture, when input comes
    // (waited for), on the 20 ms beat.
    uint32_t nextFrameStart();

    // The frame's picture with the state changes around it, and the picture alone, which
    // changes nothing; a picture the state changes drew already is not drawn again.
    void drawFrame(GameBoard& game);
    void draw(Surface& surface, bool pictureSettled = false);

    // What is queued while no turn runs (a test acting on the game directly) is played at once.
    void playQueuedOutsideTheLoop();

    bool stylusDown(Point point);
    bool stylusMove(Point point);
    bool stylusUp(GameBoard& game, Point point, uint32_t releasedAt);

private:
    GameContext& context_;
    LoopFrame frame_;
};
