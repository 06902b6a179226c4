/*
 * Clamps and orders the corners, draws the top row and one side row, then copies these to the rows
 * that repeat them.
 */
#include <algorithm>
#include <utility>

#include "graphics/Primitives.h"
#include "graphics/Rows.h"
#include "graphics/Surface.h"

void TWRectangle(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1, RectMode mode,
                 uint16_t edgeColour, uint16_t fillColour) {
    if (!rows::drawable(surface) || TWOffSurface(x0, y0, x1, y1, surface.width, surface.height)) {
        return;
    }
    // Clamping has to follow the TWOffSurface test: a rectangle wholly beyond an edge would
    // otherwise be squashed into a line along it.
    x0 = std::clamp(x0, 0, surface.width - 1);
    x1 = std::clamp(x1, 0, surface.width - 1);
    y0 = std::clamp(y0, 0, surface.height - 1);
    y1 = std::clamp(y1, 0, surface.height - 1);
    if (x0 > x1) {
        std::swap(x0, x1);
    }
    if (y0 > y1) {
        std::swap(y0, y1);
    }
    uint16_t border = mode == 0 ? fillColour : edgeColour;
    rows::fill(rows::at(surface, y0), x0, x1, border);
    // Side rows exist only when the corners are two or more rows apart: y0 = 4 and y1 = 6 leave
    // row 5.
    if (y1 - y0 >= 2) {
        // The first side row is drawn; the others are copies of it.
        uint16_t* side = rows::at(surface, y0 + 1);
        side[x0] = border;
        side[x1] = border;
        if (mode != 1) {
            rows::fill(side, x0 + 1, x1 - 1, fillColour);
        }
        for (int32_t y = y0 + 2; y < y1; ++y) {
            if (mode == 1) {
                rows::copyEnds(surface, y0 + 1, y, x0, x1);
            } else {
                rows::copy(surface, y0 + 1, y, x0, x1);
            }
        }
    }
    // A rectangle one row high is complete already, and its bottom row would be copied onto
    // itself.
    if (y1 > y0) {
        rows::copy(surface, y0, y1, x0, x1);
    }
}
