/*
 * Paints a bevelled panel with the label over it, or nothing while hidden; pressing swaps the
 * bevel colours, and a highlight overrides the face colour.
 */
#include "controls/FlatButton.h"

#include "graphics/Colour.h"
#include "graphics/Primitives.h"

FlatButton::~FlatButton() = default;

void FlatButton::draw(Surface& surface) {
    if (!visible) {
        return;
    }
    uint16_t face = highlighted ? kGreen : faceColour;
    uint16_t first = pressed ? darkColour : lightColour;
    uint16_t second = pressed ? lightColour : darkColour;
    TWRaisedPanel(surface, x, y, x + width - 1, y + height - 1, face, first, second, style);
    drawLabel(surface);
}
