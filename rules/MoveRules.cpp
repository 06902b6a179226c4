/*
 * Answers what a move needs to know of the live board: which card is exposed, where a card fits,
 * how long a run is and whether there is room for it. The fitting, counting and room rules are the
 * templates of pile_rules, which read the board through a BoardPiles view made for each call. Card
 * lookup, index ranges and the carriable run are worked out here.
 */
#include "rules/MoveRules.h"

#include "rules/BoardPiles.h"
#include "rules/GameBoard.h"

bool isFreecell(int32_t index) {
    return index >= 0 && index < kFreecells;
}

bool isHomecell(int32_t index) {
    return index >= 0 && index < kHomecells;
}

bool isColumn(int32_t index) {
    return index >= 0 && index < kColumns;
}

// The column index is used unchecked, so an unverified one has to pass isColumn first, as in
// sourceCard.
Card* topCard(GameBoard& game, int32_t column) {
    GVector<Card*>& cards = game.columns[column];
    return cards.iSize == 0 ? nullptr : cards.iData[cards.iSize - 1];
}

Card* sourceCard(GameBoard& game, int32_t kind, int32_t index) {
    // Homecell targets share kCellPile with the freecells, so the index has to be tested too.
    if (kind == kCellPile && isFreecell(index)) {
        return game.freecells[index];
    }
    return kind == kColumnPile && isColumn(index) ? topCard(game, index) : nullptr;
}

bool fitsHomecell(GameBoard& game, const Card& card, int32_t homecell) {
    return pile_rules::fitsHomecell(BoardPiles(game), BoardPiles::faceOf(&card), homecell);
}

bool fitsColumn(GameBoard& game, const Card& card, int32_t column) {
    return pile_rules::fitsColumn(BoardPiles(game), BoardPiles::faceOf(&card), column);
}

int32_t homecellFor(GameBoard& game, const Card& card) {
    return pile_rules::homecellFor(BoardPiles(game), BoardPiles::faceOf(&card));
}

int32_t runCount(GameBoard& game, int32_t source, int32_t destination) {
    return pile_rules::runCount(BoardPiles(game), source, destination);
}

int32_t carriableRun(GameBoard& game, int32_t column) {
    BoardPiles piles(game);
    int32_t size = piles.columnSize(column);
    int32_t run = size > 0 ? 1 : 0;
    // Each card of the run lies on the one below it; the first that does not ends the run.
    while (run < size) {
        // With 7 cards and a run of 2, cards 5 and 4 are compared, the exposed card being 6.
        CardFace upper = piles.columnCard(column, size - run);
        CardFace lower = piles.columnCard(column, size - run - 1);
        if (!pile_rules::continuesRun(upper, lower)) {
            break;
        }
        ++run;
    }
    // No column is the destination here, so every empty one counts: 1 empty freecell and 2 empty
    // columns give 2 x 3 = 6, and an ordered run of 8 is cut to 6.
    int32_t room = moveCapacity(game, kNoPile);
    return run < room ? run : room;
}

int32_t emptyFreecells(GameBoard& game) {
    return pile_rules::emptyFreecells(BoardPiles(game));
}

int32_t emptyColumnsOtherThan(GameBoard& game, int32_t destination) {
    return pile_rules::emptyColumnsOtherThan(BoardPiles(game), destination);
}

int32_t moveCapacity(GameBoard& game, int32_t destination) {
    return pile_rules::moveCapacity(BoardPiles(game), destination);
}

bool roomRefuses(GameBoard& game, int32_t destination, int32_t run, int32_t capacity) {
    return pile_rules::roomRefuses(BoardPiles(game), destination, run, capacity);
}

bool allCardsHome(const GameBoard& game) {
    return pile_rules::allCardsHome(BoardPiles(game));
}
