/*
 * Constructing a card triggers the card-fronts load, gated by one shared flag.
 */
#include "rules/Card.h"

#include "rules/BoardEvents.h"

namespace {

bool gFrontsLoaded = false;

}  // namespace

Card::Card(int32_t rank, int32_t suit, uint8_t faceUp) : BasicCard(rank, suit, faceUp) {
    if (!gFrontsLoaded) {
        // Set before the call, so a card made during it would not ask again.
        gFrontsLoaded = true;
        boardEvents().loadCardFronts();
    }
}

void forgetCardFrontsLoaded() {
    gFrontsLoaded = false;
}
