/*
 * Supplies the row colours for a shaded button. Two face colours get fixed tables and other faces
 * a tinted copy of the grey table; PressedRamps then turns any such set into its pushed look
 * without changing the one it was given.
 */
#include "controls/GlossyRamps.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "graphics/Colour.h"

namespace {

constexpr GlossyRamps kGreyRamps = {
    {0xF7BE, 0xF7BE, 0xF7BE, 0xF7BE, 0xE73C, 0xD69A, 0xBDD7, 0x9CF3, 0x8430, 0x738E,
     0x630C, 0x5AEB, 0x630C, 0x738E, 0x8430, 0x9CD3, 0x9CF3, 0x9CF3, 0x9CF3, 0x9CF3},
    0xE73C,
    0x8C51,
    0x8410,
    0xFFFF,
    {0xFFDF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFDF, 0xEF7D, 0xDEFB, 0xD69A,
     0xCE59},
};

constexpr GlossyRamps kGreenRamps = {
    {0x77AE, 0x77AE, 0x77AE, 0x77AE, 0x6F2D, 0x5E8B, 0x45C8, 0x34E6, 0x1C23, 0x0B81,
     0x0300, 0x02E0, 0x0B01, 0x2B85, 0x4C29, 0x5CCB, 0x64EC, 0x64EC, 0x64EC, 0x64EC},
    0x3F27,
    0x1C43,
    0x0400,
    0x87EF,
    {0x47C8, 0x47E8, 0x3FE7, 0x37E6, 0x2FE5, 0x1FE3, 0x17E2, 0x0FE1, 0x07E0, 0x07C0, 0x0760, 0x06E0, 0x0680,
     0x0640},
};

}  // namespace

uint16_t TintedGrey(uint16_t faceColour, uint16_t grey) {
    // The five blue bits give a level from 0 to 248, so even the lightest grey stays slightly
    // darker than the face. Grey 0xF7BE has level 240; a red part of 200 becomes 240 * 200 / 256 =
    // 187, cut to 184 to fit its five bits.
    int32_t level = (grey & 0x1F) * 8;
    int32_t red = ((level * red8(faceColour)) >> 8) & 0xFFF8;
    int32_t green = ((level * green8(faceColour)) >> 8) & 0xFFFC;
    // Shifting by 11 is the division by 256 and the drop to five bits in one step.
    int32_t blue = (level * blue8(faceColour)) >> 11;
    return static_cast<uint16_t>((red << 8) | (green << 3) | blue);
}

GlossyRamps GlossyRampsFor(uint16_t faceColour) {
    if (faceColour == kFaceColour) {
        return kGreyRamps;
    }
    if (faceColour == kGreen) {
        return kGreenRamps;
    }
    GlossyRamps tinted = kGreyRamps;
    auto tint = [faceColour](uint16_t& value) { value = TintedGrey(faceColour, value); };
    std::for_each(std::begin(tinted.outer), std::end(tinted.outer), tint);
    std::for_each(std::begin(tinted.inner), std::end(tinted.inner), tint);
    tint(tinted.top);
    tint(tinted.bottom);
    tint(tinted.left);
    tint(tinted.right);
    return tinted;
}

GlossyRamps PressedRamps(const GlossyRamps& ramps) {
    GlossyRamps pressed = ramps;
    std::reverse(std::begin(pressed.outer), std::end(pressed.outer));
    std::reverse(std::begin(pressed.inner), std::end(pressed.inner));
    std::swap(pressed.top, pressed.bottom);
    return pressed;
}
