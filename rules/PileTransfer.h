#pragma once

#include <cstdint>

#include "foundation/GVector.h"

class Card;
class GameBoard;

// Moves without a flight, as undo does. An empty pile gives nothing.
void transferTopCard(GVector<Card*>& from, GVector<Card*>& to);
void transferTopCardToFreecell(GameBoard& game, GVector<Card*>& from, int32_t freecell);
void transferFreecellToPile(GameBoard& game, int32_t freecell, GVector<Card*>& to);
