#pragma once

#include <cstdint>

// A game number from two successive values a and b of the program's generator:
// (b x a) modulo 1 000 000. Both values are below 32768, so the product cannot overflow.
int32_t drawRandomGameNumber();

// A game number drawn with the generator seeded from the clock: the tick count given, or now.
int32_t chooseRandomGameNumber();
int32_t chooseRandomGameNumber(uint32_t tick);
