/*
 * Owns the card themes, the background tile and the images sheet, and hands plain pointers to the
 * code that draws with them. The images sheet stays null until it is loaded separately. On
 * destruction the pictures made on first use go first, then the tile and sheet pointers are
 * cleared.
 */
#include "board/BoardArt.h"

#include "board/BoardBackground.h"
#include "board/CardDrawing.h"
#include "board/CardFlight.h"
#include "board/CardThemeSet.h"
#include "board/ImagesSheet.h"
#include "graphics/SpriteSheet.h"
#include "graphics/Surface.h"
#include "rules/Card.h"

BoardArt::BoardArt()
    : themes_(std::make_unique<CardThemeSet>()),
      tile_(std::make_unique<Surface>(kBackgroundTileSize, kBackgroundTileSize)) {
    handDownCardThemeSet(themes_.get());
    handDownBackgroundTile(tile_.get());
}

void BoardArt::loadImagesSheet() {
    images_ = std::make_unique<SpriteSheet>(u"Korvalis_Images.bmp");
    handDownImagesSheet(images_.get());
}

// What was made from the sheets goes before them.
BoardArt::~BoardArt() {
    releaseLoadedPictures();
    handDownBackgroundTile(nullptr);
    handDownImagesSheet(nullptr);
}

void releaseLoadedPictures() {
    releaseCardSprite();
    releaseCardFronts();
    forgetCardFrontsLoaded();
}
