/*
 * Draws single cards from two sheets: faces are built from glyphs of the card-fronts sheet, backs
 * are copied from the theme's block in the card-backs sheet. drawCardPicture settles the clip and
 * chooses between them by faceUp. The fronts sheet is shared by all cards and must be loaded
 * before faces can show their glyphs.
 */
#include "board/CardDrawing.h"

#include "board/CardFronts.h"
#include "board/CardThemeSet.h"
#include "graphics/Colour.h"
#include "graphics/Primitives.h"
#include "graphics/SpriteSheet.h"
#include "graphics/Surface.h"
#include "rules/Card.h"

namespace {

constexpr int32_t kCardWidth = 26;
constexpr int32_t kCardHeight = 39;
constexpr int32_t kCorner = 4;

CardFronts gFronts;

// A clip of 0 stands for the surface's last column or row.
int32_t clipOr(int32_t clip, int32_t last) {
    return clip == 0 ? last : clip;
}

void drawBack(Surface& surface, CardThemeSet& themes, int32_t theme, int32_t x, int32_t y, int32_t right,
              int32_t bottom) {
    int32_t x2 = x + kCardWidth > right ? right : x + kCardWidth - 1;
    int32_t y2 = y + kCardHeight > bottom ? bottom : y + kCardHeight - 1;
    const Surface& backs = *themes.backs;
    // The block's first column holds its colours, so the picture starts one further on: theme 2
    // begins at column 51. A whole card takes 24 columns, 51 to 74, ending just inside the block.
    int32_t sourceX = kThemeWidth * theme + 1;
    int32_t columns = x2 - x - 1;
    int32_t rows = y2 - y - 1;
    // Without a sheet, or with a theme beyond its width, not even the outline is drawn.
    if (backs.pixels == nullptr || theme < 0 || sourceX + columns - 1 >= backs.width) {
        return;
    }
    for (int32_t row = 0; row < rows && row + 1 < backs.height; ++row) {
        int32_t destinationY = y + 1 + row;
        for (int32_t column = 0; column < columns; ++column) {
            int32_t destinationX = x + 1 + column;
            // Cards may hang over the left or top edge, where an unchecked index would write
            // outside the row or the buffer.
            if (destinationX >= 0 && destinationX < surface.width && destinationY >= 0 && destinationY < surface.height) {
                surface.pixels[destinationY * surface.width + destinationX] =
                    backs.pixels[(row + 1) * backs.width + sourceX + column];
            }
        }
    }
    TWRoundRectangle(surface, x, y, x2, y2, kCorner, 1, themes.colour(theme, kBackOutline), 0);
}

void drawFace(const Card& card, Surface& surface, CardThemeSet& themes, int32_t theme, int32_t x, int32_t y,
              int32_t right, int32_t bottom) {
    // The 27 x 40 flight sprite relies on this: its right is 26, so a card at 0 keeps its full
    // width up to column 25. An image just 26 wide would have it cut.
    int32_t x2 = x + kCardWidth > right ? right - 1 : x + kCardWidth - 1;
    int32_t y2 = y + kCardHeight > bottom ? bottom - 1 : y + kCardHeight - 1;
    bool selected = card.selected != 0;
    if (selected) {
        // The halo goes down first; the face then covers all but the 2 pixels that stick out round
        // it.
        TWRoundRectangle(surface, x - 2, y - 2, x2 + 2, y2 + 2, kCorner, 0, 0, themes.colour(theme, kSelectionHalo));
    }
    TWRoundRectangle(surface, x, y, x2, y2, kCorner, 2, themes.colour(theme, kFaceBorder), selected ? kBlack : kWhite);
    if (gFronts.sheet == nullptr) {
        return;
    }
    auto blit = selected ? TWBlitInverted : TWBlit;
    int32_t w = gFronts.cellWidth;
    int32_t h = gFronts.cellHeight;
    int32_t column = glyphColumn(card.suit);
    // Ranks above 12 take the first row, so the row never runs into the suit symbols.
    int32_t rankRow = card.rank > 12 ? 0 : card.rank;
    blit(*gFronts.sheet, surface, x + 2, y + 2, w, h, column * w, rankRow * h);
    blit(*gFronts.sheet, surface, x + 2 + w, y + 2, w, h, column * w, suitRow(card.suit) * h);
}

}  // namespace

CardFronts& cardFronts() {
    return gFronts;
}

int32_t glyphColumn(int32_t suit) {
    return suit == 1 || suit == 3 ? 1 : 0;
}

int32_t suitRow(int32_t suit) {
    // Row and column together give each suit its own symbol: suits 0 and 2 use column 0, rows 13
    // and 14; suits 3 and 1 use column 1, rows 13 and 14.
    return suit == 0 || suit == 3 ? 13 : 14;
}

void loadCardFronts() {
    if (gFronts.sheet == nullptr) {
        gFronts.sheet = new SpriteSheet(u"Korvalis_CardFronts_16pt.bmp");
        gFronts.cellWidth = gFronts.sheet->width / 2;
        gFronts.cellHeight = gFronts.sheet->height / 15;
    }
}

void releaseCardFronts() {
    delete gFronts.sheet;
    // Clearing the pointer lets loadCardFronts load again and keeps drawFace off the deleted
    // sheet.
    gFronts = CardFronts{};
}

void drawCardPicture(const Card& card, Surface& surface, CardThemeSet& themes, int32_t x, int32_t y,
                     int32_t clipRight, int32_t clipBottom) {
    int32_t right = clipOr(clipRight, surface.width - 1);
    int32_t bottom = clipOr(clipBottom, surface.height - 1);
    if (card.faceUp == 0) {
        // A back is drawn unclipped.
        drawBack(surface, themes, currentCardTheme(), x, y, surface.width - 1, surface.height - 1);
        return;
    }
    drawFace(card, surface, themes, currentCardTheme(), x, y, right, bottom);
}
