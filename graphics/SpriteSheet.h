#pragma once

#include <cstdint>

class Surface;

// An image loaded once from its file and kept for the whole run. A sheet whose file could not
// be loaded has a surface without pixels and copies nothing.
class SpriteSheet {
public:
    explicit SpriteSheet(const char16_t* name);
    SpriteSheet(const SpriteSheet&) = delete;
    SpriteSheet& operator=(const SpriteSheet&) = delete;
    ~SpriteSheet();

    Surface* surface = nullptr;
    int32_t width = 0;
    int32_t height = 0;

    // A sheet too small for what is copied from it is reported once, as a failed load is, not
    // at every copy of every frame.
    mutable bool undersizeReported = false;
};

// Copies the w x h rectangle at (sx, sy) of the sheet to (dx, dy), skipping KeyColour pixels.
void TWBlit(const SpriteSheet& sheet, Surface& destination, int32_t dx, int32_t dy, int32_t w, int32_t h,
            int32_t sx, int32_t sy);

// The same copy with the selection effect: reddish pixels become pure red of the inverse green
// level, all others their negative.
void TWBlitInverted(const SpriteSheet& sheet, Surface& destination, int32_t dx, int32_t dy, int32_t w,
                    int32_t h, int32_t sx, int32_t sy);

// The selection effect on one pixel.
uint16_t invertedColour(uint16_t pixel);
