/*
 * Moves a small picture across a surface without redrawing what lies beneath. Each drawAt restores
 * the old place, saves the new one and then draws, so one flight must stay on one surface. The
 * sprite owns both its image and the saved pixels.
 */
#include "board/CardSprite.h"

#include <new>

#include "foundation/ErrorBox.h"
#include "graphics/Surface.h"

CardSprite::CardSprite() : image(new Surface(kWidth, kHeight)) {
    savedPixels = new (std::nothrow) uint16_t[kWidth * kHeight]();
    // A sprite without this buffer can still draw, but restores nothing and so leaves a trail.
    if (savedPixels == nullptr) {
        ErrorBox("Out of Memory");
    }
}

CardSprite::~CardSprite() {
    delete image;
    delete[] savedPixels;
}

// A sprite that would touch the bottom edge is not drawn; its last place stays as it was.
void CardSprite::drawAt(Surface& surface, int32_t newX, int32_t newY) {
    // On a surface 320 high the lowest place is 279, since 280 + 40 reaches 320. The row loops
    // have no check of their own and depend on this one.
    if (surface.pixels == nullptr || newY < 0 || newY + kHeight >= surface.height) {
        return;
    }
    // restore reads x and y, so it must run before they change; save must run before draw, or it
    // would keep the sprite's own pixels.
    restore(surface);
    x = newX;
    y = newY;
    save(surface);
    draw(surface);
}

// Columns outside the surface are skipped; rows always lie inside, as drawAt checked.
void CardSprite::restore(Surface& surface) {
    if (!hasSaved || savedPixels == nullptr) {
        return;
    }
    for (int32_t row = 0; row < kHeight; ++row) {
        for (int32_t column = 0; column < kWidth; ++column) {
            int32_t at = x + column;
            if (at >= 0 && at < surface.width) {
                surface.pixels[(y + row) * surface.width + at] = savedPixels[row * kWidth + column];
            }
        }
    }
}

void CardSprite::save(Surface& surface) {
    if (savedPixels == nullptr) {
        return;
    }
    for (int32_t row = 0; row < kHeight; ++row) {
        for (int32_t column = 0; column < kWidth; ++column) {
            int32_t at = x + column;
            // restore skips the same columns, so entries left unfilled here are never written
            // back.
            if (at >= 0 && at < surface.width) {
                savedPixels[row * kWidth + column] = surface.pixels[(y + row) * surface.width + at];
            }
        }
    }
    hasSaved = true;
}

void CardSprite::draw(Surface& surface) {
    if (image->pixels == nullptr) {
        return;
    }
    for (int32_t row = 0; row < kHeight; ++row) {
        for (int32_t column = 0; column < kWidth; ++column) {
            int32_t at = x + column;
            uint16_t pixel = image->pixels[row * kWidth + column];
            if (at >= 0 && at < surface.width && !(keyed && pixel == keyColour)) {
                surface.pixels[(y + row) * surface.width + at] = pixel;
            }
        }
    }
}
