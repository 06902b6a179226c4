/*
 * Lends the font a colour and transparency for one TWDrawText call, then restores both from local
 * copies; backColour is not touched.
 */
#include "graphics/ColouredText.h"

#include "graphics/Font.h"

void drawColouredText(Font& font, Surface& surface, int32_t x, int32_t y, const char* text, TextAlign align,
                      uint16_t colour) {
    uint16_t keptColour = font.textColour;
    bool keptTransparent = font.transparent;
    font.textColour = colour;
    font.transparent = true;
    TWDrawText(font, surface, x, y, text, align);
    font.textColour = keptColour;
    font.transparent = keptTransparent;
}
