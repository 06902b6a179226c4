#include "rules/BoardPiles.h"
#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "rules/MoveRules.h"

bool GameBoard::sendHomeFrom(int32_t kind, int32_t index) {
    Card* card = kind == kColumnPile ? topCard(*this, index) : freecells[index];
    if (card == nullptr) {
        return false;
    }
    int32_t homecell = homecellFor(*this, *card);
    if (homecell < 0 || !pile_rules::isSafeHome(BoardPiles(*this), BoardPiles::faceOf(card))) {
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
