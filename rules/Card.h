#pragma once

#include "rules/BasicCard.h"

class Font;

// A card that can be drawn. The first card ever made loads the card-fronts sheet.
class Card : public BasicCard {
public:
    Card(int32_t rank, int32_t suit, uint8_t faceUp);

    // Drawn with the card-fronts sheet and the theme's colours, by the view the program handed down.
    void draw(Surface& surface, CardThemeSet& themes, int32_t x, int32_t y, int32_t clipRight,
              int32_t clipBottom) override;

    Font* largeFont = nullptr;  // not owned
};

// The next card made asks the view for the card-fronts sheet again, as the first one ever did.
void forgetCardFrontsLoaded();
