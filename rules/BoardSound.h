#pragma once

#include <cstdint>

// The sounds the rules ask for; the numbers are the game's own sound numbers, which the
// session plays them as.
enum class BoardSound : int32_t {
    none = 0,
    click = 1,
    card = 2,
    error = 4,
    gameWon = 6,
    gameOver = 7,
};
