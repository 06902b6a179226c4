/*
 * Holds the sheet pointer in a file-local slot, which the getter checks for null, raising the
 * fatal report, before dereferencing it.
 */
#include "board/ImagesSheet.h"

#include "foundation/ErrorBox.h"
#include "foundation/HandedDown.h"
#include "graphics/SpriteSheet.h"

namespace {

HandedDown<SpriteSheet> gImages;

}  // namespace

void handDownImagesSheet(SpriteSheet* sheet) {
    gImages.handDown(sheet);
}

SpriteSheet& imagesSheet() {
    if (gImages.get() == nullptr) {
        FatalErrorBox("in ImagesSheet: \nThe game has not been started.");
    }
    return *gImages.get();
}
