#pragma once

#include <vector>

#include "solver/LibrarySearch.h"
#include "foundation/PileMove.h"
#include "solver/Position.h"

// How far the library's moves could be followed with the game's own.
enum class Following {
    won,     // to the end: the game is won
    parted,  // up to a move the game has no way to match
    stuck,   // the library's line does not hold together
};

// Follows the library's line with the game's moves, appending them to the line and carrying
// the position along. The library may put down any part of a run anywhere there is room; the
// game carries the whole run it finds, as far as its room allows, so the two do not always
// move alike. Each library move therefore becomes the game's moves that lead to the same
// cards in the same order, maybe in other columns or freecells: one move of the game, a run
// put down through the freecells or in two parts through an empty column, or else the
// shortest few moves of the game that come to a position a few library moves further on.
// With autoplay on, the game's moves are followed by what autoplay sends home, and library
// moves of cards already home are left out.
Following followLibraryMoves(Position& position, const std::vector<LibraryMove>& library, bool autoplay,
                             std::vector<PileMove>& line);
