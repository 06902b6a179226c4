#pragma once

#include <cstdint>

// A stylus position in screen pixels, (0, 0) at the top left.
struct Point {
    virtual ~Point() = default;
    Point(int32_t x, int32_t y) : x(x), y(y) {}

    int32_t x;
    int32_t y;
};
