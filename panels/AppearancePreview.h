#pragma once

#include <cstdint>

class CardThemeSet;
class SpriteSheet;
class Surface;

// The board in the chosen theme, framed above the list of theme names: tiles, the emblem, a
// card back, an ace and four empty piles, and an outline around it all. y is where the groups
// end; the rest lies at fixed places.
void drawAppearancePreview(Surface& surface, const SpriteSheet& images, CardThemeSet& themes, int32_t x, int32_t y);
