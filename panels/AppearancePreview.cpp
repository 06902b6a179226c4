/*
 * Paints a miniature board from back to front: heading, raised panel, tiles, emblem, cards and
 * piles, then the outline. Later steps draw over earlier ones, so their order matters. Only the
 * outline's lower edge follows y; everything else has fixed coordinates.
 */
#include "panels/AppearancePreview.h"

#include <initializer_list>

#include "board/BoardBackground.h"
#include "board/CardDrawing.h"
#include "board/CardThemeSet.h"
#include "board/PileDrawing.h"
#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/Primitives.h"
#include "graphics/SpriteSheet.h"
#include "rules/Card.h"

namespace {

constexpr int32_t kPreviewTop = 114;
constexpr int32_t kGroupGap = 14;

void drawPreviewTiles(Surface& surface) {
    for (int32_t x : {23, 76, 132, 161}) {
        copyTileAt(surface, x, 106);
    }
}

void drawPreviewCards(Surface& surface, CardThemeSet& themes) {
    Card back(0, 0, 0);
    drawCardPicture(back, surface, themes, 28, kPreviewTop, 0, 0);
    Card ace(0, 0, 1);
    drawCardPicture(ace, surface, themes, 56, kPreviewTop, 0, 0);
}

}  // namespace

void drawAppearancePreview(Surface& surface, const SpriteSheet& images, CardThemeSet& themes, int32_t, int32_t y) {
    // The frame covers the radio group's own title, so the heading is drawn above it.
    drawColouredText(GetLargeFont(), surface, 20, 87, "Card Themes", 0, kBlack);
    TWRaisedPanel(surface, 20, 103, 219, 164, kDarkGrey, kFaceColour, kDarkEdge, 2);
    drawPreviewTiles(surface);
    TWBlit(images, surface, 107, 121, 27, 24, 0, 57);
    drawPreviewCards(surface, themes);
    // The first pile covers most of the emblem.
    for (int32_t i = -1; i <= 2; ++i) {
        // i from -1 to 2 gives x = 108, 134, 160 and 186.
        drawEmptyPile(surface, 26 * i + 134, kPreviewTop);
    }
    // Mode 1 leaves the interior alone, so the finished preview survives. y must exceed 114: at
    // 114 the bottom would equal the top, 100, and the call reports bad parameters.
    TWRoundRectangle(surface, 15, 100, 225, y - kGroupGap, 4, 1, kBlack, kBlack);
}
