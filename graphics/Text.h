#pragma once

#include <cstdint>

#include "foundation/GVector.h"

class Font;
class Surface;

// 0: x is the left edge; 1: x is the centre; 2: x is just right of the right edge.
using TextAlign = int32_t;

// The width TWDrawText lays the text out in: each glyph's width plus its one-pixel gap; bytes
// without a glyph count nothing.
int32_t TWTextWidth(const Font& font, const char* text);

// Draws the text with its glyph tops on row y in the font's current colours. Glyph pixels
// beyond the surface's edges are not written.
void TWDrawText(const Font& font, Surface& surface, int32_t x, int32_t y, const char* text, TextAlign align);

// Splits the text in place into lines of less than maxWidth pixels at spaces and newlines and
// returns where each line starts.
GVector<char*> TWWrapText(char* text, int32_t maxWidth, const Font& font, int32_t capacity);
