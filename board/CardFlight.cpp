#include "board/CardFlight.h"

// Flights arrive with the board view; until then a move happens at once.

int32_t animationFrames() {
    return 0;
}

void animateCardMove(Card*, Point, Point, int32_t) {}
