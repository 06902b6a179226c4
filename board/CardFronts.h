#pragma once

#include <cstdint>

class SpriteSheet;

// "Korvalis_CardFronts_16pt.bmp": 2 columns of 15 glyph cells. Column 0 serves suits 0 and 2,
// column 1 suits 1 and 3; rows 0 to 12 hold the ranks, rows 13 and 14 the suit symbols.
struct CardFronts {
    SpriteSheet* sheet = nullptr;
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
};

// The sheet is loaded by the first card ever made.
CardFronts& cardFronts();

int32_t glyphColumn(int32_t suit);
int32_t suitRow(int32_t suit);
