#include "rules/Card.h"

#include "graphics/Font.h"

namespace {

bool gFrontsLoaded = false;

}  // namespace

Card::Card(int32_t rank, int32_t suit, uint8_t faceUp) : BasicCard(rank, suit, faceUp), largeFont(&GetLargeFont()) {
    if (!gFrontsLoaded) {
        gFrontsLoaded = true;
        loadCardFronts();
    }
}
