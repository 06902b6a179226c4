#pragma once

#include <cstdint>

// A game number from two successive values a and b of the program's generator:
// (b x a) modulo 1 000 000. Both values are below 32768, so the product cannot overflow.
int32_t drawRandomGameNumber();
