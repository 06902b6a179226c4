/*
 * Forwards free functions to the frame loop of the current context, looked up anew on each call,
 * so a context must exist before any of them runs. Nothing is stored here; the board passed to
 * renderFrame is ignored, and the loop draws from its own context.
 */
#include "app/MainLoop.h"

#include "app/FrameLoop.h"
#include "app/GameContext.h"
#include "rules/GameBoard.h"

// The entry points of the program, the page and the tests reach the loop of the context that
// runs.
namespace {

FrameLoop& runningLoop() {
    return gameContext().loop;
}

}  // namespace

bool beginMainLoop() {
    return runningLoop().begin();
}

uint32_t runLoopTurn() {
    return runningLoop().runTurn();
}

bool loopTakesMessages() {
    return runningLoop().takesMessages();
}

void waitForTurn(uint32_t due) {
    runningLoop().waitForTurn(due);
}

void finishTurnsUnderWay() {
    runningLoop().finishTurnsUnderWay();
}

void playQueuedOutsideTheLoop() {
    runningLoop().playQueuedOutsideTheLoop();
}

void runFrame() {
    FrameLoop& loop = runningLoop();
    // Turns under way finish before the clock is read, so the new frame's start time does not fall
    // before their end.
    loop.finishTurnsUnderWay();
    loop.runFrameFrom(GetTickCount());
}

void runFrameFrom(uint32_t frameStart) {
    runningLoop().runFrameFrom(frameStart);
}

uint32_t nextFrameStart() {
    return runningLoop().nextFrameStart();
}

void drawFrame(GameBoard& game) {
    runningLoop().drawFrame(game);
}

void renderFrame(GameBoard&, Surface& surface) {
    runningLoop().draw(surface);
}

bool onStylusUp(GameBoard& game, Point point, uint32_t releasedAt) {
    return runningLoop().stylusUp(game, point, releasedAt);
}
