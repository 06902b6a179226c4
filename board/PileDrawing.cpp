#include "board/PileDrawing.h"

#include "board/CardThemeSet.h"
#include "graphics/Primitives.h"
#include "rules/GameBoard.h"
#include "rules/PilePositions.h"

namespace {

void drawCard(Card& card, Surface& surface, Point at, int32_t clipRight, int32_t clipBottom) {
    card.draw(surface, cardThemeSet(), at.x, at.y, clipRight, clipBottom);
}

void drawSelected(Card& card, Surface& surface, Point at, int32_t clipRight, int32_t clipBottom) {
    card.selected = 1;
    drawCard(card, surface, at, clipRight, clipBottom);
    card.selected = 0;
}

void drawFreecells(GameBoard& game, Surface& surface) {
    for (int32_t f = 0; f < kFreecells; ++f) {
        Point at = freecellPosition(game, f);
        if (game.freecells[f] != nullptr) {
            drawCard(*game.freecells[f], surface, at, 0, 0);
        } else {
            drawEmptyPile(surface, at.x, at.y);
        }
    }
}

void drawHomecells(GameBoard& game, Surface& surface) {
    for (int32_t h = 0; h < kHomecells; ++h) {
        Point at = homecellPosition(game, h);
        GVector<Card*>& pile = game.homecells[h];
        if (pile.iSize > 0) {
            drawCard(*pile[pile.iSize - 1], surface, at, 0, 0);
        } else {
            drawEmptyPile(surface, at.x, at.y);
        }
    }
}

void drawColumns(GameBoard& game, Surface& surface) {
    for (int32_t c = 0; c < kColumns; ++c) {
        GVector<Card*>& column = game.columns[c];
        if (column.iSize == 0) {
            Point at = columnPosition(game, c, 0);
            drawEmptyPile(surface, at.x, at.y);
        }
        for (int32_t k = 0; k < column.iSize; ++k) {
            drawCard(*column[k], surface, columnPosition(game, c, k), kColumnClipRight, columnClipBottom(c));
        }
    }
}

}  // namespace

int32_t columnClipBottom(int32_t column) {
    return column <= 4 ? 317 : 305;
}

void drawEmptyPile(Surface& surface, int32_t x, int32_t y) {
    TWRoundRectangle(surface, x, y, x + 25, y + 38, 4, 2, themeColour(kEmptyPileEdge), themeColour(kEmptyPileFill));
}

void drawTopRow(GameBoard& game, Surface& surface) {
    drawFreecells(game, surface);
    drawHomecells(game, surface);
}

void drawPiles(GameBoard& game, Surface& surface) {
    drawFreecells(game, surface);
    bool freecellSelected = game.sourceKind == kCellPile && game.sourceIndex >= 0 && game.sourceIndex < kFreecells;
    if (freecellSelected && game.freecells[game.sourceIndex] != nullptr) {
        drawSelected(*game.freecells[game.sourceIndex], surface, freecellPosition(game, game.sourceIndex), 0, 0);
    }
    drawHomecells(game, surface);
    drawColumns(game, surface);
    bool columnSelected = game.sourceKind == kColumnPile && game.sourceIndex >= 0 && game.sourceIndex < kColumns;
    if (columnSelected && game.columns[game.sourceIndex].iSize > 0) {
        int32_t c = game.sourceIndex;
        int32_t top = game.columns[c].iSize - 1;
        drawSelected(*game.columns[c][top], surface, columnPosition(game, c, top), kColumnClipRight,
                     columnClipBottom(c));
    }
}
