#pragma once

#include <cstdint>

#include "rules/PileRules.h"

class Card;
class GameBoard;

bool isFreecell(int32_t index);
bool isHomecell(int32_t index);
bool isColumn(int32_t index);

// The exposed card of a column, or null when it is empty.
Card* topCard(GameBoard& game, int32_t column);
// The card a selection of that source kind and index would take first: the freecell's card or
// the column's exposed one; null for an empty pile or no pile.
Card* sourceCard(GameBoard& game, int32_t kind, int32_t index);

bool fitsHomecell(GameBoard& game, const Card& card, int32_t homecell);
bool fitsColumn(GameBoard& game, const Card& card, int32_t column);

// The homecell a card can go to: for an ace the first empty one, otherwise the one whose top
// card is of its suit and one rank lower; -1 when there is none.
int32_t homecellFor(GameBoard& game, const Card& card);

// The number of cards the run rule moves from one column to the other, or kIllegalRun when
// the move is illegal.
int32_t runCount(GameBoard& game, int32_t source, int32_t destination);

// The most cards a move from the column can carry: its ordered run from the exposed card down
// (each card one rank above the card on it and of the other colour), and no more than there is
// room to move onto a column that holds cards. 0 for an empty column.
int32_t carriableRun(GameBoard& game, int32_t column);

int32_t emptyFreecells(GameBoard& game);
int32_t emptyColumnsOtherThan(GameBoard& game, int32_t destination);

// (empty freecells + 1) x (empty columns other than the destination + 1).
int32_t moveCapacity(GameBoard& game, int32_t destination);

// A run longer than the capacity is refused onto a column that holds cards; an empty column
// takes as many of its cards as there is room for.
bool roomRefuses(GameBoard& game, int32_t destination, int32_t run, int32_t capacity);

// Every card is home: the game is won.
bool allCardsHome(const GameBoard& game);
