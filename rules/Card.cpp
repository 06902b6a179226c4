/*
 * Passes drawing on to the view and has the first constructed card ask it for the sheet.
 */
#include "rules/Card.h"

#include "graphics/Font.h"
#include "rules/BoardEvents.h"

namespace {

bool gFrontsLoaded = false;

}  // namespace

Card::Card(int32_t rank, int32_t suit, uint8_t faceUp) : BasicCard(rank, suit, faceUp), largeFont(&GetLargeFont()) {
    if (!gFrontsLoaded) {
        // Set before the call, so a card made during the loading does not ask again.
        gFrontsLoaded = true;
        boardEvents().loadCardFronts();
    }
}

void Card::draw(Surface& surface, CardThemeSet& themes, int32_t x, int32_t y, int32_t clipRight,
                int32_t clipBottom) {
    boardEvents().drawCard(*this, surface, themes, x, y, clipRight, clipBottom);
}

void forgetCardFrontsLoaded() {
    gFrontsLoaded = false;
}
