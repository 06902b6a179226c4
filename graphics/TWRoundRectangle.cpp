#include <algorithm>

#include "foundation/ErrorBox.h"
#include "graphics/Primitives.h"
#include "graphics/Rows.h"
#include "graphics/Surface.h"

namespace {

// For each radius: a0 (the inset of the top and bottom lines), then for corner row k the first
// and last offset from the side of its border pixels (ak, bk).
constexpr int16_t kCorners[8][14] = {
    {0},
    {0},
    {1, 0, 0, 0},
    {2, 0, 1, 1, 0, 0},
    {3, 0, 1, 2, 1, 1, 0, 0},
    {4, 0, 2, 3, 1, 1, 1, 1, 0, 0},
    {4, 0, 2, 4, 1, 1, 1, 1, 0, 0, 0, 0},
    {5, 0, 3, 4, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0},
};

bool badParameters(const Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t radius) {
    auto outside = [](int32_t v, int32_t size) { return v < 0 || v > size - 1; };
    return outside(x0, surface.width) || outside(x1, surface.width) || outside(y0, surface.height) ||
           outside(y1, surface.height) || x0 >= x1 || y0 >= y1 || radius < 0 || radius > (x1 - x0) / 2 ||
           radius > 7 || surface.pixels == nullptr;
}

struct Shape {
    int32_t x0, y0, x1, y1;
    RectMode mode;
    uint16_t edge, fill;
};

// One corner row: a border run on each side and, unless outlining, the fill between them.
void cornerRow(Surface& surface, const Shape& s, int32_t y, int32_t a, int32_t b) {
    uint16_t* row = rows::at(surface, y);
    rows::fill(row, s.x0 + a, s.x0 + b, s.edge);
    rows::fill(row, s.x1 - b, s.x1 - a, s.edge);
    if (s.mode != 1) {
        rows::fill(row, s.x0 + b + 1, s.x1 - b - 1, s.fill);
    }
}

}  // namespace

void TWRoundRectangle(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t radius,
                      RectMode mode, uint16_t edgeColour, uint16_t fillColour) {
    if (badParameters(surface, x0, y0, x1, y1, radius)) {
        ErrorBox("Bad parameters to TWRoundRectangle");
        return;
    }
    // A rectangle too low for its corners gets the largest radius that fits, so every row it
    // writes lies between y0 and y1.
    radius = std::min(radius, (y1 - y0) / 2);
    Shape s{x0, y0, x1, y1, mode, mode == 0 ? fillColour : edgeColour, fillColour};
    const int16_t* corner = kCorners[radius];
    TWLine(surface, x0 + corner[0], y0, x1 - corner[0], y0, &s.edge);
    TWLine(surface, x0 + corner[0], y1, x1 - corner[0], y1, &s.edge);
    for (int32_t k = 1; k < radius; ++k) {
        cornerRow(surface, s, y0 + k, corner[2 * k], corner[2 * k + 1]);
        cornerRow(surface, s, y1 - k, corner[2 * k], corner[2 * k + 1]);
    }
    int32_t side = y0 + radius;
    cornerRow(surface, s, side, 0, 0);
    for (int32_t y = side + 1; y <= y1 - radius; ++y) {
        if (mode == 1) {
            rows::copyEnds(surface, side, y, x0, x1);
        } else {
            rows::copy(surface, side, y, x0, x1);
        }
    }
}
