#include "rules/CardSteps.h"

#include "rules/BoardEvents.h"
#include "rules/GameBoard.h"
#include "rules/PilePositions.h"

namespace {

// The board is drawn with the card already off its pile, then the card flies over it; the
// cards of a move the player dropped in place, and of a stored game made again, fly nowhere.
void fly(GameBoard& game, Card* card, Point from, Point to, int32_t frames) {
    if (game.carryWithoutFlight || game.replayingStoredGame) {
        return;
    }
    BoardEvents& events = boardEvents();
    events.redrawBoard();
    events.flyCard(card, from, to, frames);
}

// A card leaves a column from the place it had: the column's size once it is off.
Card* takeFromColumn(GameBoard& game, int32_t column, Point& from) {
    GVector<Card*>& cards = game.columns[column];
    Card* card = cards.popBack();
    from = columnPosition(game, column, cards.iSize);
    return card;
}

Card* takeFromFreecell(GameBoard& game, int32_t freecell) {
    Card* card = game.freecells[freecell];
    game.freecells[freecell] = nullptr;
    return card;
}

// A card arrives on a column at the place it will take: the column's size before it lands.
void flyOntoColumn(GameBoard& game, Card* card, Point from, int32_t column, int32_t frames) {
    GVector<Card*>& cards = game.columns[column];
    fly(game, card, from, columnPosition(game, column, cards.iSize), frames);
    cards[cards.iSize] = card;
}

void flyOntoHomecell(GameBoard& game, Card* card, Point from, int32_t homecell, int32_t frames) {
    fly(game, card, from, homecellPosition(game, homecell), frames);
    GVector<Card*>& home = game.homecells[homecell];
    home[home.iSize] = card;
}

}  // namespace

void stepColumnToFreecell(GameBoard& game, int32_t column, int32_t freecell, int32_t frames) {
    Point from(0, 0);
    Card* card = takeFromColumn(game, column, from);
    fly(game, card, from, freecellPosition(game, freecell), frames);
    game.freecells[freecell] = card;
}

void stepColumnToHomecell(GameBoard& game, int32_t column, int32_t homecell, int32_t frames) {
    Point from(0, 0);
    Card* card = takeFromColumn(game, column, from);
    flyOntoHomecell(game, card, from, homecell, frames);
}

void stepColumnToColumn(GameBoard& game, int32_t from, int32_t to, int32_t frames) {
    Point start(0, 0);
    Card* card = takeFromColumn(game, from, start);
    flyOntoColumn(game, card, start, to, frames);
}

void stepFreecellToColumn(GameBoard& game, int32_t freecell, int32_t column, int32_t frames) {
    Card* card = takeFromFreecell(game, freecell);
    flyOntoColumn(game, card, freecellPosition(game, freecell), column, frames);
}

void stepFreecellToHomecell(GameBoard& game, int32_t freecell, int32_t homecell, int32_t frames) {
    Card* card = takeFromFreecell(game, freecell);
    flyOntoHomecell(game, card, freecellPosition(game, freecell), homecell, frames);
}
