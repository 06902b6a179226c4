#include "graphics/SpriteSheet.h"

#include "foundation/ErrorBox.h"
#include "graphics/BitmapFile.h"
#include "graphics/Surface.h"

SpriteSheet::SpriteSheet(const char16_t* name) {
    uint16_t* pixels = nullptr;
    int32_t w = 0;
    int32_t h = 0;
    if (!LoadBitmapFile(name, w, h, pixels)) {
        ErrorBox("Files missing - Reinstall application");
        surface = new Surface(nullptr, 0, 0);
        return;
    }
    surface = new Surface(pixels, w, h);
    width = w;
    height = h;
}

// The program keeps its sheets to the end; only tests let one go.
SpriteSheet::~SpriteSheet() {
    delete[] surface->pixels;
    delete surface;
}
