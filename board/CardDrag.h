#pragma once

#include <cstdint>

#include "board/PileDrawing.h"
#include "foundation/Point.h"

class GameBoard;

// Drag and drop on the board while playing. A press on a freecell's card or a column's cards,
// then a movement of more than 4 pixels with the stylus down, lifts the card, or the run a move
// from the column can carry, as a tap on that pile picks it up. The cards follow the stylus
// over the board. The release makes the move a tap on the pile beneath it would make, the
// dropped cards laid down where they are without a flight; a refused move puts them back with
// a short flight, and a release off the piles puts them back without a sound. A press that
// never moved so far stays the tap it is, and so does one let go over the pile it started from:
// the release is then the tap there, with the selection as it was before the press.
class CardDrag {
public:
    void press(GameBoard& game, Point point);
    void move(GameBoard& game, Point point);

    // True when the release dropped lifted cards: no tap follows it.
    bool release(GameBoard& game, Point point);

    // What is lifted now and where it is carried; nothing while no drag is under way.
    const LiftedCards& lifted() const { return lifted_; }

private:
    enum class Phase { idle, pressed, lifted };
    class FlyBack;

    void lift(GameBoard& game);
    // The offset of the stylus from the press, kept so every lifted card stays on the screen.
    Point carriedOffset(GameBoard& game, Point point) const;
    void flyBack(Point from);

    Phase phase_ = Phase::idle;
    Point pressedAt_{0, 0};
    LiftedCards lifted_;
    LiftedCards selectedBefore_;  // the pile selected when the cards were lifted, if any
};
