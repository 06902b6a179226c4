#pragma once

#include "rules/BasicCard.h"

// A card of the game; the view draws it. The first card ever made loads the card-fronts sheet.
class Card : public BasicCard {
public:
    Card(int32_t rank, int32_t suit, uint8_t faceUp);
};

// The next card made asks the view for the card-fronts sheet again, as the first one ever did.
void forgetCardFrontsLoaded();
