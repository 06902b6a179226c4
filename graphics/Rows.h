#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "graphics/Surface.h"

// Row helpers shared by the primitives. Callers pass rows and columns already on the surface.
namespace rows {

inline bool drawable(const Surface& surface) {
    return surface.pixels != nullptr && surface.width > 0 && surface.height > 0;
}

inline uint16_t* at(Surface& surface, int32_t y) {
    return surface.pixels + static_cast<size_t>(y) * static_cast<size_t>(surface.width);
}

// Columns from to to, inclusive; nothing when from > to.
inline void fill(uint16_t* row, int32_t from, int32_t to, uint16_t colour) {
    for (int32_t x = from; x <= to; ++x) {
        row[x] = colour;
    }
}

inline void copy(Surface& surface, int32_t fromY, int32_t toY, int32_t x0, int32_t x1) {
    std::memcpy(at(surface, toY) + x0, at(surface, fromY) + x0, static_cast<size_t>(x1 - x0 + 1) * 2);
}

// Outline rows take only their two border pixels from the model row.
inline void copyEnds(Surface& surface, int32_t fromY, int32_t toY, int32_t x0, int32_t x1) {
    at(surface, toY)[x0] = at(surface, fromY)[x0];
    at(surface, toY)[x1] = at(surface, fromY)[x1];
}

}  // namespace rows
