#pragma once

#include "rules/BasicCard.h"

class Font;

// A card that can be drawn. The first card ever made loads the card-fronts sheet.
class Card : public BasicCard {
public:
    Card(int32_t rank, int32_t suit, uint8_t faceUp);

    // Drawn with the card-fronts sheet and the theme's colours; the body lives with the board.
    void draw(Surface& surface, CardThemeSet& themes, int32_t x, int32_t y, int32_t clipRight,
              int32_t clipBottom) override;

    Font* largeFont = nullptr;  // not owned
};

// Loads the card-fronts sheet shared by all cards; the board's drawing provides it.
void loadCardFronts();
