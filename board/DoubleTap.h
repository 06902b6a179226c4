#pragma once

#include <cstdint>

#include "foundation/Point.h"

class Card;
class GameBoard;

// The board's taps with the desktop's double-click. A tap that picks up a card arms it; a
// second tap on the same pile within the double-click time, with that card still picked up,
// sends the card home where it fits, else to the first empty freecell, each as a tap on that
// pile would, so the rules decide and the history records the move (autoplay follows it).
// Where neither takes it, the refusal's sound, and nothing stays picked up. Every other tap,
// and a second one too slow, is the handheld's tap.
class DoubleTap {
public:
    void tap(GameBoard& game, Point point, uint32_t releasedAt);

private:
    bool isSecondTap(GameBoard& game, Point point, uint32_t releasedAt) const;
    void arm(GameBoard& game, uint32_t releasedAt);

    bool armed_ = false;
    int32_t kind_ = 0;
    int32_t index_ = 0;
    const Card* card_ = nullptr;
    uint32_t pickedUpAt_ = 0;
};
