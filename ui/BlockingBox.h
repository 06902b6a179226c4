#pragma once

#include <cstdint>
#include <string>

#include "foundation/GVector.h"

class Font;

// What the message box and the Yes/No question share: their text wrapped in a copy of its own,
// and the height of their body.

// Splits the copy in place into lines of up to 150 pixels in the font.
GVector<char*> wrapBoxText(std::string& copy, const Font& font);

// The bottom row of the body that holds this many lines; one line ends on row 203.
int32_t boxBottom(const Font& font, int32_t lines);
