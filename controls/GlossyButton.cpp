#include "controls/GlossyButton.h"

#include "controls/GlossyRamps.h"
#include "graphics/Primitives.h"

namespace {

void row(Surface& surface, int32_t x0, int32_t x1, int32_t y, const uint16_t& colour) {
    TWLine(surface, x0, y, x1, y, &colour);
}

// The first half of the ramp, a band of its middle value when the button is taller than the
// ramp (the band's last row is drawn again by the second half), then the second half.
void shade(Surface& surface, int32_t x0, int32_t x1, int32_t y, int32_t stretch, const uint16_t* ramp,
           int32_t length) {
    int32_t half = length / 2;
    for (int32_t k = 0; k < half; ++k) {
        row(surface, x0, x1, y + k, ramp[k]);
    }
    if (stretch > 0) {
        TWRectangle(surface, x0, y + half, x1, y + half + stretch, 0, ramp[half], ramp[half]);
    }
    for (int32_t k = half; k < length; ++k) {
        row(surface, x0, x1, y + stretch + k, ramp[k]);
    }
}

}  // namespace

GlossyButton::~GlossyButton() = default;

void GlossyButton::draw(Surface& surface) {
    if (!visible) {
        return;
    }
    int32_t stretch = height - 20 > 0 ? height - 20 : 0;
    int32_t inset = style;
    GlossyRamps ramps = GlossyRampsFor(faceColour);
    if (pressed) {
        ramps = PressedRamps(ramps);
    }
    int32_t right = x + width - 1;
    int32_t bottom = y + height - 1;
    shade(surface, x, right, y, stretch, ramps.outer, 20);
    TWLine(surface, x + inset, y + inset, right - inset, y + inset, &ramps.top);
    TWLine(surface, x + inset, bottom - inset, right - inset, bottom - inset, &ramps.bottom);
    TWLine(surface, x + inset, y + inset, x + inset, bottom - inset, &ramps.left);
    TWLine(surface, right - inset, y + inset, right - inset, bottom - inset, &ramps.right);
    shade(surface, x + inset + 1, right - inset - 1, y + inset + 1, stretch, ramps.inner, 14);
    drawLabel(surface);
}
