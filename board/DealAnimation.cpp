#include "board/DealAnimation.h"

#include "board/BoardBackground.h"
#include "board/CardDrawing.h"
#include "board/CardFlight.h"
#include "board/CardThemeSet.h"
#include "board/PileDrawing.h"
#include "graphics/Surface.h"
#include "rules/GameBoard.h"
#include "rules/PilePositions.h"

namespace {

constexpr int32_t kDealtCards = 52;
const Point kDeckPosition(5, 276);

// Card k of the deal lies in column k mod 8, at index k / 8.
Card* dealtCard(GameBoard& game, int32_t k, Point& at) {
    int32_t column = k % kColumns;
    int32_t index = k / kColumns;
    at = columnPosition(game, column, index);
    GVector<Card*>& cards = game.columns[column];
    return index < cards.iSize ? cards[index] : nullptr;
}

// The face-down deck the cards fly from: one back of the current theme.
void drawDeck(Surface& surface) {
    Card back(0, 0, 0);
    drawCardPicture(back, surface, cardThemeSet(), kDeckPosition.x, kDeckPosition.y, 0, 0);
}

}  // namespace

int32_t dealCounter() {
    return gameBoard().dealCounter;
}

bool dealFinished() {
    return dealCounter() >= kDealtCards;
}

void startDealAnimation(GameBoard& game) {
    game.dealCounter = 0;
    drawDealStep(game, GetScreenSurface());
}

// The frame loop ends the deal once it is finished, before asking for another step.
void drawDealStep(GameBoard& game, Surface& surface) {
    if (game.dealCounter >= kDealtCards) {
        return;
    }
    drawBoardBackground(game, surface);
    drawDeck(surface);
    drawTopRow(game, surface);
    Point at(0, 0);
    for (int32_t k = 0; k < game.dealCounter; ++k) {
        if (Card* card = dealtCard(game, k, at)) {
            drawCardPicture(*card, surface, cardThemeSet(), at.x, at.y, 0, 0);
        }
    }
    int32_t frames = animationFrames();
    Card* flying = dealtCard(game, game.dealCounter, at);
    if (frames != 0) {
        animateCardMove(flying, kDeckPosition, at, frames / 8 + 1);
    }
    ++game.dealCounter;
}
