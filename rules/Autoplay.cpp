#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "rules/MoveRules.h"

namespace {

// Aces and twos are always safe. Any other card is safe once, for both suits of the other
// colour, a card of at least one rank below it is home.
bool isSafe(GameBoard& game, const Card& card) {
    if (card.rank <= 1) {
        return true;
    }
    int32_t otherColour[2] = {1, 3};
    if (isRedSuit(card.suit)) {
        otherColour[0] = 0;
        otherColour[1] = 2;
    }
    for (int32_t suit : otherColour) {
        bool home = false;
        for (int32_t h = 0; h < kHomecells && !home; ++h) {
            GVector<Card*>& cell = game.homecells[h];
            const Card* top = cell.iSize == 0 ? nullptr : cell.iData[cell.iSize - 1];
            home = top != nullptr && top->suit == suit && top->rank >= card.rank - 1;
        }
        if (!home) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool GameBoard::sendHomeFrom(int32_t kind, int32_t index) {
    Card* card = kind == kColumnPile ? topCard(*this, index) : freecells[index];
    if (card == nullptr) {
        return false;
    }
    int32_t homecell = homecellFor(*this, *card);
    if (homecell < 0 || !isSafe(*this, *card)) {
        return false;
    }
    if (kind == kColumnPile) {
        return executeMove(new ColumnToHomecellMove(*this, index, homecell));
    }
    return executeMove(new FreecellToHomecellMove(*this, index, homecell));
}

// Each card sent home runs this loop again inside executeMove, so the first safe card in the
// order columns 0 to 7, then freecells 0 to 3 always goes next.
void GameBoard::autoplay() {
    int32_t keptKind = targetKind;
    int32_t keptIndex = targetIndex;
    bool sentAny = true;
    while (sentAny) {
        sentAny = false;
        for (int32_t c = 0; c < kColumns; ++c) {
            sentAny = sendHomeFrom(kColumnPile, c) || sentAny;
        }
        for (int32_t f = 0; f < kFreecells; ++f) {
            sentAny = sendHomeFrom(kCellPile, f) || sentAny;
        }
        targetKind = keptKind;
        targetIndex = keptIndex;
    }
}
