#pragma once

#include <atomic>

#include "solver/Answer.h"
#include "solver/Position.h"

// Whether the game can still be won from the position, and how: the moves of the game that
// win it, played one after another, each a tap on one pile and then on another. With autoplay
// on, the cards autoplay sends home are left to it.
Answer solvePosition(const Position& position, bool autoplay, const SearchBounds& bounds,
                     const std::atomic<bool>& cancelled);
