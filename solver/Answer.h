#pragma once

#include <cstdint>
#include <vector>

#include "foundation/PileMove.h"

// What a search came to.
enum class Verdict {
    solved,     // the moves win the game
    lost,       // every way was tried: the game cannot be won from here
    outOfTime,  // the bound on the search was reached first
    cancelled,  // the position changed while it ran
};

struct Answer {
    Verdict verdict = Verdict::outOfTime;
    std::vector<PileMove> moves;  // when solved: what to play, one tap pair each
};

// How far one search may go: the positions it examines, the positions it keeps in memory,
// and how many it examines between two looks at whether it is still wanted.
struct SearchBounds {
    int64_t iterations = 150000;
    int64_t storedStates = 200000;
    int64_t step = 1000;
};
