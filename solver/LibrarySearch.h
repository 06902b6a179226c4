#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "solver/Answer.h"
#include "solver/Position.h"

// A move as the library gives it, with the piles in the standard notation: the number of
// cards is above 1 only for a run carried from one column to another.
struct LibraryMove {
    char from = 0;
    char to = 0;
    int32_t cards = 1;
};

// Asks the library for a way from the position to the win, within the bounds; it stops early,
// as cancelled, once the flag is set. With short lines asked for, two scans for a short way
// are tried first, each within a few thousand positions. The moves are filled in when the answer is solved, and the positions it
// examined are counted.
Verdict searchWithLibrary(const Position& position, const SearchBounds& bounds, bool shortLines,
                          const std::atomic<bool>& cancelled, std::vector<LibraryMove>& moves, int64_t& examined);
