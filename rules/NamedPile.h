#pragma once

#include <cstdint>

#include "foundation/PileMove.h"

class GameBoard;

// The board's code for the kind of a column or freecell name (kColumnPile or kCellPile), as
// for a source or a target.
int32_t boardKindOf(char pile);

// A tap on a pile named as in the standard notation: columns '1' to '8', freecells 'a' to
// 'd', 'h' for the homecells. With a card selected, 'h' is the homecell that card fits, or,
// when none does, one it does not, which refuses it as a tap there would.
void tapNamedPile(GameBoard& game, char pile);
