#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "graphics/Primitives.h"
#include "graphics/Rows.h"
#include "graphics/Surface.h"

namespace {

// End points during clipping; 64 bits so that no correction can overflow.
struct Segment {
    int64_t x0, y0, x1, y1;
};

// A clipping correction: (a / b) * c in single precision, truncated toward zero. A division by
// zero or a huge value (only possible for a segment that misses the surface) is kept finite.
int64_t correction(int64_t a, int64_t b, int64_t c) {
    float value = static_cast<float>(a) / static_cast<float>(b) * static_cast<float>(c);
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int64_t>(std::fmax(std::fmin(value, 1e12f), -1e12f));
}

// Clips in the order the line has always been clipped; false when nothing is left to draw.
bool clip(Segment& s, int64_t width, int64_t height) {
    if (s.x0 < 0) {
        s.y0 -= correction(s.x0, s.x1 - s.x0, s.y1 - s.y0);
        s.x0 = 0;
    }
    if (s.x1 >= width) {
        s.y1 += correction(width - s.x1 - 1, s.x0 - s.x1, s.y0 - s.y1);
        s.x1 = width - 1;
    }
    if (s.x0 == s.x1) {
        return false;
    }
    if (s.y0 < 0) {
        s.x0 -= correction(s.y0, s.y1 - s.y0, s.x1 - s.x0);
        s.y0 = 0;
    }
    if (s.y1 < 0) {
        s.x1 -= correction(s.y1, s.y0 - s.y1, s.x0 - s.x1);
        s.y1 = 0;
    }
    if (s.y0 >= height) {
        s.x0 += correction(height - s.y0 - 1, s.y1 - s.y0, s.x1 - s.x0);
        s.y0 = height - 1;
    }
    if (s.y1 >= height) {
        s.x1 += correction(height - s.y1 - 1, s.y0 - s.y1, s.x0 - s.x1);
        s.y1 = height - 1;
    }
    if (s.y0 == s.y1) {
        return false;
    }
    // A segment that passes beside a corner comes out of the corrections off the surface.
    return s.x0 >= 0 && s.x0 < s.x1 && s.x1 < width && s.y0 >= 0 && s.y0 < height && s.y1 >= 0 &&
           s.y1 < height;
}

int32_t rounded(float value) {
    return static_cast<int32_t>(static_cast<double>(value) + 0.5);
}

void plot(Surface& surface, int32_t x, int32_t y, uint16_t colour) {
    rows::at(surface, y)[x] = colour;
}

// More rows than columns: one pixel a row, drifting right as the accumulator passes a column.
void stepSteep(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour) {
    int32_t dy = y1 - y0;
    float step = std::fabs(static_cast<float>(x1 - x0) / static_cast<float>(dy));
    int32_t direction = dy > 0 ? 1 : -1;
    float fx = static_cast<float>(x0);
    int32_t column = x0;
    int32_t y = y0;
    for (int32_t k = 0; k <= std::abs(dy); ++k) {
        plot(surface, column, y, colour);
        fx += step;
        y += direction;
        // The guard only matters on vast surfaces, where single precision drifts.
        if (rounded(fx) > column && column < x1) {
            ++column;
        }
    }
}

// One pixel a column, moving one row at a time towards the accumulated height.
void stepShallow(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour) {
    float slope = static_cast<float>(y1 - y0) / static_cast<float>(x1 - x0);
    float fy = static_cast<float>(y0);
    int32_t row = y0;
    for (int32_t x = x0; x <= x1; ++x) {
        plot(surface, x, row, colour);
        fy += slope;
        int32_t r = rounded(fy);
        if (y0 < y1 && r > row && row < y1) {
            row += 1;
        } else if (y0 > y1 && r < row && row > y1) {
            row -= 1;
        }
    }
}

}  // namespace

void TWLine(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const uint16_t* colour) {
    if (!rows::drawable(surface) || colour == nullptr ||
        TWOffSurface(x0, y0, x1, y1, surface.width, surface.height)) {
        return;
    }
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    if (y0 == y1) {
        rows::fill(rows::at(surface, y0), std::max(x0, 0), std::min(x1, surface.width - 1), *colour);
        return;
    }
    if (x0 == x1) {
        for (int32_t y = std::max(std::min(y0, y1), 0); y <= std::min(std::max(y0, y1), surface.height - 1); ++y) {
            plot(surface, x0, y, *colour);
        }
        return;
    }
    Segment s{x0, y0, x1, y1};
    if (!clip(s, surface.width, surface.height)) {
        return;
    }
    // The clipped end points lie on the surface, so they fit in 32 bits again.
    x0 = static_cast<int32_t>(s.x0);
    y0 = static_cast<int32_t>(s.y0);
    x1 = static_cast<int32_t>(s.x1);
    y1 = static_cast<int32_t>(s.y1);
    if (std::abs(y1 - y0) > x1 - x0) {
        stepSteep(surface, x0, y0, x1, y1, *colour);
    } else {
        stepShallow(surface, x0, y0, x1, y1, *colour);
    }
}
