#pragma once

#include <cstdint>

class Card;
class CardThemeSet;
class Surface;

// Loads the card-fronts sheet shared by all cards, once.
void loadCardFronts();

// Lets the sheet go; the next load reads it again.
void releaseCardFronts();

// A card as the board shows it: its face from the card-fronts sheet in the theme's colours, or
// the theme's back. A clip of 0 stands for the surface's last column or row.
void drawCardPicture(const Card& card, Surface& surface, CardThemeSet& themes, int32_t x, int32_t y,
                     int32_t clipRight, int32_t clipBottom);
