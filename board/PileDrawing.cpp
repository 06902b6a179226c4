/*
 * Draws the freecells, homecells and columns from the board's state, and lets a drag show cards
 * away from their pile without changing the board. drawPiles leaves out the cards a LiftedCards
 * names and drawLiftedCards paints those same cards at the offset, so it has to run after
 * drawPiles for them to lie on top. Both take the number of cards from liftedCount, which keeps
 * them in step. The selection is read from the board's source pile and shown by painting that card
 * a second time.
 */
#include "board/PileDrawing.h"

#include "board/CardDrawing.h"
#include "board/CardThemeSet.h"
#include "graphics/Primitives.h"
#include "rules/GameBoard.h"
#include "rules/PilePositions.h"

namespace {

void drawCard(Card& card, Surface& surface, Point at, int32_t clipRight, int32_t clipBottom) {
    drawCardPicture(card, surface, cardThemeSet(), at.x, at.y, clipRight, clipBottom);
}

// The flag is raised only for this one drawing and ends at 0, so a later plain drawCard of the
// same card shows no highlight.
void drawSelected(Card& card, Surface& surface, Point at, int32_t clipRight, int32_t clipBottom) {
    card.selected = 1;
    drawCard(card, surface, at, clipRight, clipBottom);
    card.selected = 0;
}

bool liftedFrom(const GameBoard& game, const LiftedCards& lifted, int32_t kind, int32_t index) {
    return lifted.kind == kind && lifted.index == index && liftedCount(game, lifted) > 0;
}

void drawFreecells(GameBoard& game, Surface& surface, const LiftedCards& lifted) {
    for (int32_t f = 0; f < kFreecells; ++f) {
        Point at = freecellPosition(game, f);
        if (game.freecells[f] != nullptr && !liftedFrom(game, lifted, kCellPile, f)) {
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

// A column whose every card is lifted shows its empty outline; the cards keep the spacing of
// the column they were lifted from.
void drawColumns(GameBoard& game, Surface& surface, const LiftedCards& lifted) {
    for (int32_t c = 0; c < kColumns; ++c) {
        GVector<Card*>& column = game.columns[c];
        // With seven cards and three lifted, left is 4 and indexes 0 to 3 are drawn here; the
        // board's column still holds all seven.
        int32_t left = column.iSize - (liftedFrom(game, lifted, kColumnPile, c) ? liftedCount(game, lifted) : 0);
        if (left == 0) {
            Point at = columnPosition(game, c, 0);
            drawEmptyPile(surface, at.x, at.y);
        }
        for (int32_t k = 0; k < left; ++k) {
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
    // The default kind of -1 matches no pile, so no freecell is left out.
    drawFreecells(game, surface, LiftedCards{});
    drawHomecells(game, surface);
}

int32_t liftedCount(const GameBoard& game, const LiftedCards& lifted) {
    int32_t holds = 0;
    if (lifted.kind == kCellPile && lifted.index >= 0 && lifted.index < kFreecells) {
        holds = game.freecells[lifted.index] != nullptr ? 1 : 0;
    } else if (lifted.kind == kColumnPile && lifted.index >= 0 && lifted.index < kColumns) {
        holds = game.columns[lifted.index].iSize;
    }
    // A count of 5 on a column of three gives 3, and a negative count gives 0; a kind or index out
    // of range leaves holds at 0.
    return lifted.count < holds ? (lifted.count > 0 ? lifted.count : 0) : holds;
}

void drawLiftedCards(GameBoard& game, Surface& surface, const LiftedCards& lifted) {
    int32_t count = liftedCount(game, lifted);
    if (count == 0) {
        return;
    }
    Point d = lifted.offset;
    if (lifted.kind == kCellPile) {
        Point at = freecellPosition(game, lifted.index);
        drawSelected(*game.freecells[lifted.index], surface, Point(at.x + d.x, at.y + d.y), 0, 0);
        return;
    }
    GVector<Card*>& column = game.columns[lifted.index];
    // Three cards lifted from seven are indexes 4 to 6, drawn in pile order so that each card
    // overlaps the one before it.
    for (int32_t k = column.iSize - count; k < column.iSize; ++k) {
        Point at = columnPosition(game, lifted.index, k);
        drawSelected(*column[k], surface, Point(at.x + d.x, at.y + d.y), 0, 0);
    }
}

void drawPiles(GameBoard& game, Surface& surface, const LiftedCards& lifted) {
    drawFreecells(game, surface, lifted);
    // A selected card being carried is skipped here, since drawLiftedCards highlights it in its
    // new place; the index range is checked before the array is read.
    bool freecellSelected = game.sourceKind == kCellPile && game.sourceIndex >= 0 && game.sourceIndex < kFreecells &&
                            !liftedFrom(game, lifted, kCellPile, game.sourceIndex);
    if (freecellSelected && game.freecells[game.sourceIndex] != nullptr) {
        drawSelected(*game.freecells[game.sourceIndex], surface, freecellPosition(game, game.sourceIndex), 0, 0);
    }
    drawHomecells(game, surface);
    drawColumns(game, surface, lifted);
    bool columnSelected = game.sourceKind == kColumnPile && game.sourceIndex >= 0 && game.sourceIndex < kColumns &&
                          !liftedFrom(game, lifted, kColumnPile, game.sourceIndex);
    // Only the top card is highlighted, and last, so that no other pile covers it; an empty column
    // would give index -1.
    if (columnSelected && game.columns[game.sourceIndex].iSize > 0) {
        int32_t c = game.sourceIndex;
        int32_t top = game.columns[c].iSize - 1;
        drawSelected(*game.columns[c][top], surface, columnPosition(game, c, top), kColumnClipRight,
                     columnClipBottom(c));
    }
}
