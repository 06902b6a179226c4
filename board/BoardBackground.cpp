/*
 * Builds the board's background tile and draws the whole backdrop from it. The tile is copied from
 * the images sheet, lightened for one theme, then tinted in the theme's colour; drawing a frame
 * only copies the finished tile. The surface belongs to BoardArt, and this code holds just the
 * pointer handed down, so that must come before any other call here.
 */
#include "board/BoardBackground.h"

#include <algorithm>
#include <cstdio>

#include "board/CardThemeSet.h"
#include "board/ImagesSheet.h"
#include "foundation/ErrorBox.h"
#include "foundation/HandedDown.h"
#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/Primitives.h"
#include "graphics/SpriteSheet.h"
#include "graphics/Surface.h"
#include "ui/MenuBar.h"
#include "persist/SettingsRecord.h"
#include "rules/GameBoard.h"

namespace {

constexpr int32_t kTileSize = kBackgroundTileSize;
constexpr uint16_t kFirstTint = 0x39D5;
constexpr int32_t kLightenedTheme = 2;
constexpr int32_t kLightenPercent = 65;

HandedDown<Surface> gTile;

// Copies the tile picture from the images sheet, every pixel, the key colour too.
void copyTilePicture(Surface& tile) {
    const SpriteSheet& images = imagesSheet();
    const Surface* sheet = images.surface;
    // Without a sheet large enough, the tile becomes one flat colour instead of reading beyond the
    // sheet's pixels.
    bool fits = sheet != nullptr && sheet->pixels != nullptr && sheet->width >= kTileSize && sheet->height >= kTileSize;
    for (int32_t y = 0; y < kTileSize; ++y) {
        for (int32_t x = 0; x < kTileSize; ++x) {
            tile.pixels[y * kTileSize + x] = fits ? sheet->pixels[y * sheet->width + x] : kFirstTint;
        }
    }
}

// Channel 0 is red, 1 is green and anything else blue. Blue's five bits move up by three, so its
// largest value is 248, not 255.
int32_t channelBase(uint16_t pixel, int32_t channel) {
    return channel == 0 ? red8(pixel) : channel == 1 ? green8(pixel) : (pixel & 0x1F) << 3;
}

}  // namespace

void handDownBackgroundTile(Surface* tile) {
    gTile.handDown(tile);
}

Surface& backgroundTile() {
    if (gTile.get() == nullptr) {
        FatalErrorBox("in BoardBackground: \nThe game has not been started.");
    }
    return *gTile.get();
}

// Each pixel's brightest channel scales the tint, so its own hue is lost and only its brightness
// stays. Dividing by 256 darkens slightly: a pixel of 0x001F has brightness 248, and with the tint
// 0x39D5, whose blue is 21, it gets blue 248 * 168 >> 11 = 20.
void tintSurface(Surface& surface, uint16_t colour) {
    int32_t cR = channelBase(colour, 0);
    int32_t cG = channelBase(colour, 1);
    int32_t cB = channelBase(colour, 2);
    for (int64_t k = 0; surface.pixels != nullptr && k < int64_t{surface.width} * surface.height; ++k) {
        uint16_t p = surface.pixels[k];
        int32_t v = std::max({channelBase(p, 0), channelBase(p, 1), channelBase(p, 2)});
        surface.pixels[k] = static_cast<uint16_t>(((((v * cR) >> 8) & 0xF8) << 8) | ((((v * cG) >> 8) & 0xFC) << 3) |
                                                  ((v * cB) >> 11));
    }
}

// Moves each channel towards white by the given percentage. At 65 the base is 165 and 35 percent
// of the old value is added, so 0 becomes 165 and 248 becomes 251.
void lightenSurface(Surface& surface, int32_t percent) {
    int32_t base = 255 * percent / 100;
    int32_t keep = 100 - percent;
    auto lighter = [&](int32_t value) { return std::min(255, base + value * keep / 100); };
    for (int64_t k = 0; surface.pixels != nullptr && k < int64_t{surface.width} * surface.height; ++k) {
        uint16_t p = surface.pixels[k];
        int32_t r = lighter(channelBase(p, 0));
        int32_t g = lighter(channelBase(p, 1));
        int32_t b = lighter(channelBase(p, 2));
        surface.pixels[k] = static_cast<uint16_t>(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (b >> 3));
    }
}

void setUpBackgroundTile() {
    Surface& tile = backgroundTile();
    if (tile.pixels != nullptr) {
        copyTilePicture(tile);
        tintSurface(tile, kFirstTint);
    }
}

void retintBackgroundTile(int32_t cardTheme) {
    Surface& tile = backgroundTile();
    if (tile.pixels == nullptr) {
        return;
    }
    // Starts from a new copy each time, because tinting the tinted tile again would darken it
    // further.
    copyTilePicture(tile);
    if (cardTheme == kLightenedTheme) {
        // Must come before the tint, which reads brightness: the dark parts are raised to at least
        // 160, so the theme's colour shows with less contrast.
        lightenSurface(tile, kLightenPercent);
    }
    tintSurface(tile, cardThemeSet().colour(cardTheme, kBoardColour));
}

void copyTileAt(Surface& surface, int32_t left, int32_t top) {
    const Surface& tile = backgroundTile();
    // Clips at the right and bottom edges only; a negative left or top draws nothing. At x 224 on
    // a surface 240 wide, at most 16 columns are copied.
    int32_t width = std::min(kTileSize, surface.width - left);
    int32_t height = std::min(kTileSize, surface.height - top);
    // A piece narrower or lower than 2 pixels is left out.
    if (tile.pixels == nullptr || surface.pixels == nullptr || width < 2 || height < 2 || left < 0 || top < 0) {
        return;
    }
    for (int32_t y = 0; y < height; ++y) {
        // Rows are taken to lie width pixels apart, with no padding between them.
        std::copy_n(tile.pixels + y * kTileSize, width, surface.pixels + (top + y) * surface.width + left);
    }
}

void drawTiles(Surface& surface) {
    for (int32_t y = 0; y <= 280; y += kTileSize) {
        for (int32_t x = 0; x <= 224; x += kTileSize) {
            copyTileAt(surface, x, y);
        }
    }
    // These three pieces overwrite parts of the grid, so they come after it.
    copyTileAt(surface, 25, 150);
    copyTileAt(surface, 99, 112);
    copyTileAt(surface, 127, 168);
}

void drawBoardBackground(GameBoard&, Surface& surface) {
    TWRectangle(surface, 0, 0, 239, 319, 0, 0, themeColour(kBoardColour));
    drawTiles(surface);
    TWBlit(imagesSheet(), surface, 51, 23, 139, 31, 0, 84);
    TWBlit(imagesSheet(), surface, 107, 64, 27, 24, 0, 57);
    char label[32];
    // The settings record may not exist yet, in which case the label reads "Game 0".
    SettingsRecord* settings = settingsRecordIfMade();
    std::snprintf(label, sizeof label, "Game %d", settings != nullptr ? settings->gameNumber : 0);
    drawColouredText(GetPlainFont(), surface, 237, 310, label, 2, kWhite);
    menuBar().draw(surface);
}
