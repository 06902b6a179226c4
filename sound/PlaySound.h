#pragma once

#include <cstdint>

// Sound numbers: 1 click, 2 card, 4 error, 6 game won, 7 game over, 0 none.
void playSound(int32_t number, bool enabled);
