#include "board/BoardArt.h"

#include "board/BoardBackground.h"
#include "board/CardDrawing.h"
#include "board/CardFlight.h"
#include "board/CardThemeSet.h"
#include "board/ImagesSheet.h"
#include "graphics/SpriteSheet.h"
#include "rules/Card.h"

BoardArt::BoardArt() : themes_(std::make_unique<CardThemeSet>()) {
    handDownCardThemeSet(themes_.get());
}

void BoardArt::loadImagesSheet() {
    images_ = std::make_unique<SpriteSheet>(u"Korvalis_Images.bmp");
    handDownImagesSheet(images_.get());
}

// What was made from the sheets goes before them.
BoardArt::~BoardArt() {
    releaseLoadedPictures();
    handDownImagesSheet(nullptr);
}

void releaseLoadedPictures() {
    releaseCardSprite();
    releaseBackgroundTile();
    releaseCardFronts();
    forgetCardFrontsLoaded();
}
