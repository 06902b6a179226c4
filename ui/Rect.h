#pragma once

#include <cstdint>

#include "foundation/Point.h"

// A screen rectangle with both corners inclusive. The default one is empty and holds no point.
struct Rect {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = -1;
    int32_t y2 = -1;

    bool contains(Point point) const { return point.x >= x1 && point.x <= x2 && point.y >= y1 && point.y <= y2; }
};
