#pragma once

#include <cstdint>

// The game's sounds. The numbers are the ones the game has always used for them.
enum class SoundId : int32_t {
    none = 0,
    click = 1,
    card = 2,
    error = 4,
    gameWon = 6,
    gameOver = 7,
};
