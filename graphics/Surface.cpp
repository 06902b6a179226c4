#include "graphics/Surface.h"

#include <cstddef>
#include <new>

#include "foundation/ErrorBox.h"
#include "platform/BackBuffer.h"

Surface::Surface(int32_t width, int32_t height) : width(width), height(height) {
    int64_t count = int64_t{width} * height;
    if (width <= 0 || height <= 0) {
        this->width = 0;
        this->height = 0;
        return;
    }
    if (count <= (int64_t{1} << 26)) {
        pixels = new (std::nothrow) uint16_t[static_cast<size_t>(count)];
    }
    if (pixels == nullptr) {
        ErrorBox("Memory allocation failed.");
        this->width = 0;
        this->height = 0;
        return;
    }
    ownsPixels = true;
}

Surface::Surface(uint16_t* pixels, int32_t width, int32_t height)
    : pixels(pixels), width(width), height(height) {}

Surface::~Surface() {
    if (ownsPixels) {
        delete[] pixels;
    }
}

// The back buffer may be freed and allocated again: the surface always shows the current one,
// and without one it has no pixels to draw into.
Surface& GetScreenSurface() {
    static Surface* screen = new Surface(nullptr, 0, 0);
    screen->pixels = backBuffer();
    screen->width = screen->pixels != nullptr ? kScreenWidth : 0;
    screen->height = screen->pixels != nullptr ? kScreenHeight : 0;
    return *screen;
}
