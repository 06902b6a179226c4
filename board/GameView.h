#pragma once

#include <cstdint>

#include "foundation/Point.h"
#include "rules/BoardEvents.h"

class Surface;

// Everything of the game a player sees and touches on the board: what the rules cause, and
// what the frame loop draws and hands on in each application state. The board view draws it
// on the screen; the tests record it, and the command-line player has no screen at all.
class GameView : public BoardEvents {
public:
    // The board without cards, as a deal is requested.
    virtual void drawBoard(Surface& surface) = 0;

    // The background tile for the card theme, as play begins or the theme changes.
    virtual void rebuildBoardBackground(int32_t cardTheme) = 0;

    // Whether every card of the deal has been shown; then the deal is over.
    virtual bool dealFinished() = 0;

    // One step of the deal animation.
    virtual void drawDealStep(Surface& surface) = 0;

    // The board while playing and once won.
    virtual void drawBoardInPlay(Surface& surface) = 0;

    // A release on the board while playing, at the tick count it came.
    virtual void tapBoard(Point point, uint32_t releasedAt) = 0;

    // The stylus pressed on the board while playing, and moved while down: a drag may lift
    // cards from there. The release is offered as a drop first; false when it dropped nothing,
    // and then it is a tap. A view without a drag has none to offer.
    virtual void pressBoard(Point) {}
    virtual void moveOnBoard(Point) {}
    virtual bool dropOnBoard(Point) { return false; }
};
