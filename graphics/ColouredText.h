#pragma once

#include <cstdint>

#include "graphics/Text.h"

// Draws transparent text in one colour and puts the font's own colours back, since the fonts
// are shared.
void drawColouredText(Font& font, Surface& surface, int32_t x, int32_t y, const char* text, TextAlign align,
                      uint16_t colour);
