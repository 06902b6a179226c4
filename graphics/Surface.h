#pragma once

#include <cstdint>

// A 16-bit RGB 5-6-5 pixel array; pixel (x, y) is element y * width + x. The drawing
// routines read the fields directly.
class Surface {
public:
    // Off-screen: owns width * height pixels. A failed allocation is reported and leaves the
    // surface without pixels.
    Surface(int32_t width, int32_t height);

    // Wraps pixels that belong to someone else: the screen, a loaded image.
    Surface(uint16_t* pixels, int32_t width, int32_t height);

    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    virtual ~Surface();

    uint16_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    bool ownsPixels = false;
};

// The surface over the screen's back buffer as it is now: empty while there is none.
Surface& GetScreenSurface();
