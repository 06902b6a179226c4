/*
 * Turns a pile's one-letter name into the kind and index that tapPile takes; for 'h' the homecell
 * is worked out from the card selected at that moment.
 */
#include "rules/NamedPile.h"

#include "rules/GameBoard.h"
#include "rules/MoveRules.h"

namespace {

Card* selectedCard(GameBoard& game) {
    if (game.sourceKind == kCellPile && isFreecell(game.sourceIndex)) {
        return game.freecells[game.sourceIndex];
    }
    if (game.sourceKind == kColumnPile && isColumn(game.sourceIndex)) {
        return topCard(game, game.sourceIndex);
    }
    return nullptr;
}

}  // namespace

void tapNamedPile(GameBoard& game, char pile) {
    if (isColumnName(pile)) {
        game.tapPile(kColumnPile, pile - '1');
    } else if (isFreecellName(pile)) {
        game.tapPile(kCellPile, pile - 'a');
    } else if (pile == 'h') {
        Card* card = selectedCard(game);
        int32_t homecell = card == nullptr ? -1 : homecellFor(game, *card);
        // Falls back to homecell 0, because adding -1 would name the target before the first
        // homecell.
        game.tapPile(kCellPile, kFirstHomecellTarget + (homecell < 0 ? 0 : homecell));
    }
}
