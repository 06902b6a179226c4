#pragma once

#include "foundation/PileMove.h"
#include "solver/Position.h"

// The game's own rules on a plain position, so a solution can be checked and followed away
// from the game: what a tap on the first pile and then on the second carries out, and what
// autoplay sends home after it. Whether a move is legal, how many cards it carries and which
// card is safe to send home are the rules' (rules/PileRules.h); here they are carried out.

// Carries out the move as the game would, without autoplay; false, with nothing changed, when
// the game refuses it. A move between columns carries the run the game's run rule finds.
bool playMove(Position& position, PileMove move);

// As autoplay does after a move: every safe card home, each time the first in the order
// columns 1 to 8, then freecells a to d.
void sendSafeCardsHome(Position& position);

// Where the card goes on 'h': for an ace the first empty homecell, otherwise the one it
// continues; -1 when there is none.
int32_t homecellFor(const Position& position, PlainCard card);

// The card a move takes from its pile: the exposed card of a column or a freecell's card.
PlainCard cardOnPile(const Position& position, char pile);

// Every move the game allows from the position, with one empty freecell standing for all.
std::vector<PileMove> movesAllowed(const Position& position);
