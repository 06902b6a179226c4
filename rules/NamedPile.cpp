/*
 * Plays a tap on a pile given by its notation character, handing the board the kind and index it
 * works with; a character that names no pile does nothing.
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

int32_t boardKindOf(char pile) {
    return isColumnName(pile) ? kColumnPile : kCellPile;
}

void tapNamedPile(GameBoard& game, char pile) {
    if (isColumnName(pile) || isFreecellName(pile)) {
        game.tapPile(boardKindOf(pile), pileIndexOf(pile));
    } else if (pile == kHomecellsName) {
        Card* card = selectedCard(game);
        // The selected card decides which homecell is tapped; with no selection or no fit, -1
        // becomes the first homecell, so tapPile still gets the tap.
        int32_t homecell = card == nullptr ? -1 : homecellFor(game, *card);
        game.tapPile(kCellPile, kFirstHomecellTarget + (homecell < 0 ? 0 : homecell));
    }
}
