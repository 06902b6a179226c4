/*
 * Tests each edge alone, so a segment passing diagonally outside a corner gives false.
 */
#include "graphics/Primitives.h"

bool TWOffSurface(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t width, int32_t height) {
    return (x0 < 0 && x1 < 0) || (y0 < 0 && y1 < 0) || (x0 >= width && x1 >= width) ||
           (y0 >= height && y1 >= height);
}
