/*
 * Keeps one sprite sheet, built on first request, so imagesSheet() also works before
 * loadImagesSheet() or after a release.
 */
#include "board/ImagesSheet.h"

#include "graphics/SpriteSheet.h"

namespace {

SpriteSheet* gImages = nullptr;

}  // namespace

void loadImagesSheet() {
    if (gImages == nullptr) {
        gImages = new SpriteSheet(u"Korvalis_Images.bmp");
    }
}

SpriteSheet& imagesSheet() {
    loadImagesSheet();
    return *gImages;
}

void releaseImagesSheet() {
    delete gImages;
    gImages = nullptr;
}
