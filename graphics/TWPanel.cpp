#include <algorithm>

#include "graphics/Primitives.h"
#include "graphics/Surface.h"

namespace {

// Bevel coordinates are worked out in 64 bits and brought back into range; a clamped
// coordinate stays beyond the same edge, so the line it gives stays off the surface.
int32_t narrowed(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

void line(Surface& surface, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint16_t colour) {
    TWLine(surface, narrowed(x0), narrowed(y0), narrowed(x1), narrowed(y1), &colour);
}

// Once every edge of ring i has moved past the far side of the surface, so have all deeper ones.
bool ringsLeftSurface(const Surface& surface, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t i) {
    return y0 + i >= surface.height && x0 + i >= surface.width && y1 - i < 0 && x1 - i < 0;
}

void panel(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t face, uint16_t topLeft,
           uint16_t bottomRight, int32_t depth) {
    TWRectangle(surface, x0, y0, x1, y1, 0, face, face);
    for (int64_t i = 0; i < depth && !ringsLeftSurface(surface, x0, y0, x1, y1, i); ++i) {
        line(surface, x0, y0 + i, x1 - i, y0 + i, topLeft);
        line(surface, x0 + i, y0, x0 + i, y1 - i, topLeft);
        line(surface, x0 + i + 1, y1 - i, x1, y1 - i, bottomRight);
        line(surface, x1 - i, y0 + i + 1, x1 - i, y1, bottomRight);
    }
}

}  // namespace

void TWRaisedPanel(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t faceColour,
                   uint16_t firstColour, uint16_t secondColour, int32_t depth) {
    panel(surface, x0, y0, x1, y1, faceColour, firstColour, secondColour, depth);
}

void TWSunkenPanel(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t faceColour,
                   uint16_t firstColour, uint16_t secondColour, int32_t depth) {
    panel(surface, x0, y0, x1, y1, faceColour, secondColour, firstColour, depth);
}
