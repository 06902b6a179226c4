#pragma once

#include <cstdint>

// The shading of a glossy button, top to bottom: twenty rows over the whole button, the four
// sides of its border rectangle and fourteen rows inside the border.
struct GlossyRamps {
    uint16_t outer[20];
    uint16_t top;
    uint16_t bottom;
    uint16_t left;
    uint16_t right;
    uint16_t inner[14];
};

// Grey and green faces have drawn ramps of their own; any other face tints the grey ones.
GlossyRamps GlossyRampsFor(uint16_t faceColour);

// The face colour scaled by the grey level of the value's blue bits.
uint16_t TintedGrey(uint16_t faceColour, uint16_t grey);

// The look of a pushed button: both shadings upside down, top and bottom border exchanged.
GlossyRamps PressedRamps(const GlossyRamps& ramps);
