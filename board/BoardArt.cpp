#include "board/BoardArt.h"

#include "board/BoardBackground.h"
#include "board/CardDrawing.h"
#include "board/CardFlight.h"
#include "board/CardThemeSet.h"
#include "board/ImagesSheet.h"
#include "rules/Card.h"

BoardArt::BoardArt() {
    createCardThemeSet();
}

BoardArt::~BoardArt() {
    releaseBoardArt();
}

void releaseBoardArt() {
    releaseCardSprite();
    releaseBackgroundTile();
    releaseImagesSheet();
    destroyCardThemeSet();
    releaseCardFronts();
    forgetCardFrontsLoaded();
}
