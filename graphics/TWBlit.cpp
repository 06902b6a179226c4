/*
 * Both copies run through prepare, which checks the source rectangle against the sheet and clips
 * it to the destination, and then copyRows, which hands each pixel other than KeyColour to a store
 * function. They differ only in that function. The rectangle travels as a Copy that prepare
 * changes in place, so copyRows relies on it having succeeded.
 */
#include <algorithm>

#include "foundation/ErrorBox.h"
#include "graphics/Colour.h"
#include "graphics/Rows.h"
#include "graphics/SpriteSheet.h"
#include "graphics/Surface.h"

namespace {

// 64-bit fields keep sums such as sx + w from overflowing with 32-bit arguments.
struct Copy {
    int64_t dx, dy, w, h, sx, sy;
};

// Clips one axis against the destination; false when no more than one pixel is left.
bool clipAxis(int64_t& d, int64_t& size, int64_t& s, int64_t limit) {
    if (d + size >= limit) {
        size = limit - d;
        if (size <= 1) {
            return false;
        }
    }
    if (d < 0) {
        // d is negative here, so the source start moves along with the cut: d = -3, size = 10, s =
        // 5 becomes d = 0, size = 7, s = 8.
        size += d;
        s -= d;
        d = 0;
        if (size <= 1) {
            return false;
        }
    }
    return true;
}

// The checks and clipping both copies share; false when nothing is to be copied.
bool prepare(const SpriteSheet& sheet, const Surface& destination, Copy& c) {
    const Surface* source = sheet.surface;
    if (source == nullptr || !rows::drawable(*source) || !rows::drawable(destination)) {
        return false;
    }
    // One negative source coordinate resets both: (-1, 40) copies from (0, 0).
    if (c.sx < 0 || c.sy < 0) {
        c.sx = 0;
        c.sy = 0;
    }
    // This tests the size before clipping, so a sheet that is too small is refused even if the
    // missing part would fall off the destination.
    if (c.sx + c.w > source->width || c.sy + c.h > source->height) {
        if (!sheet.undersizeReported) {
            sheet.undersizeReported = true;
            ErrorBox("Wrong version of Korvalis_Images.bmp installed on device");
        }
        return false;
    }
    return clipAxis(c.dx, c.w, c.sx, destination.width) && clipAxis(c.dy, c.h, c.sy, destination.height);
}

template <typename Store>
void copyRows(const SpriteSheet& sheet, Surface& destination, Copy c, Store store) {
    const Surface& source = *sheet.surface;
    for (int64_t row = 0; row < c.h; ++row) {
        const uint16_t* in = source.pixels + (c.sy + row) * source.width + c.sx;
        uint16_t* out = destination.pixels + (c.dy + row) * destination.width + c.dx;
        for (int64_t x = 0; x < c.w; ++x) {
            if (in[x] != KeyColour) {
                out[x] = store(in[x]);
            }
        }
    }
}

}  // namespace

uint16_t invertedColour(uint16_t pixel) {
    int32_t red = red8(pixel);
    int32_t green = green8(pixel);
    int32_t blue = blue8(pixel);
    // Red and green at least 5 apart, either way, select the pure red result: a green level of 0
    // gives 31 << 11, or 0xF800.
    if (red - green >= 5 || green - red >= 5) {
        return static_cast<uint16_t>(((255 - green) >> 3) << 11);
    }
    return static_cast<uint16_t>((((255 - red) >> 3) << 11) | (((255 - green) >> 2) << 5) | ((255 - blue) >> 3));
}

void TWBlit(const SpriteSheet& sheet, Surface& destination, int32_t dx, int32_t dy, int32_t w, int32_t h,
            int32_t sx, int32_t sy) {
    Copy c{dx, dy, w, h, sx, sy};
    if (prepare(sheet, destination, c)) {
        copyRows(sheet, destination, c, [](uint16_t p) { return p; });
    }
}

void TWBlitInverted(const SpriteSheet& sheet, Surface& destination, int32_t dx, int32_t dy, int32_t w,
                    int32_t h, int32_t sx, int32_t sy) {
    Copy c{dx, dy, w, h, sx, sy};
    if (prepare(sheet, destination, c)) {
        copyRows(sheet, destination, c, invertedColour);
    }
}
