#pragma once

#include <cstdint>
#include <string>

#include "persist/PileMove.h"

class Card;
class GameBoard;
class Move;

// A pile as the notation names it: a column or a freecell with its index, or the homecells.
struct BoardPile {
    PileKind kind = PileKind::none;
    int32_t index = 0;
};

// Why the rules refuse a move from one named pile to another.
enum class Refusal {
    none,                // the move is allowed
    gameWon,             // every card is home already
    fromHomecells,       // cards never leave the homecells
    emptySource,         // the source has no card
    freecellToFreecell,  // cards do not move from one freecell to another
    freecellTaken,       // the freecell holds a card
    noHomecell,          // no homecell takes the card
    ontoItself,          // a column onto itself
    cardDoesNotFit,      // a freecell's card does not go on the column
    noCardOfRunFits,     // no card of the column's run goes on the other column
    noRoom,              // the run needs more room than there is to carry it
};

// For a refusal for room, the cards there is room to move and the cards the move needs.
struct MoveJudgement {
    Refusal refusal = Refusal::none;
    int32_t capacity = 0;
    int32_t count = 0;
};

// The exposed card of the column or the freecell's card; null when it is empty.
Card* cardOn(GameBoard& game, const BoardPile& pile);

// Judges the move by the rules the moves themselves apply, without making it. The piles must
// be piles of the board (as parsed from the notation).
MoveJudgement judgeMove(GameBoard& game, const BoardPile& source, const BoardPile& destination);

// The move between the piles, for a move judged allowed: to the homecells it goes to the one
// that takes the card.
Move* moveBetween(GameBoard& game, const BoardPile& source, const BoardPile& destination);

// The capacity message: the room there is and the cards a run needs.
std::string roomMessage(int32_t capacity, int32_t count);
