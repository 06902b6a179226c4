/*
 * Copies the whole back buffer out and later back in, treating its rows as one unbroken run of
 * pixels.
 */
#include "ui/SavedPicture.h"

#include <algorithm>

#include "graphics/Surface.h"

SavedPicture SavedPicture::ofScreen() {
    SavedPicture picture;
    Surface& screen = GetScreenSurface();
    if (screen.pixels == nullptr) {
        return picture;
    }
    picture.width_ = screen.width;
    picture.height_ = screen.height;
    // Widened before multiplying, so the pixel count cannot overflow 32 bits.
    picture.pixels_.assign(screen.pixels, screen.pixels + int64_t{screen.width} * screen.height);
    return picture;
}

void SavedPicture::showOnScreen() const {
    Surface& screen = GetScreenSurface();
    if (screen.pixels == nullptr || screen.width != width_ || screen.height != height_ || pixels_.empty()) {
        return;
    }
    std::copy(pixels_.begin(), pixels_.end(), screen.pixels);
}
