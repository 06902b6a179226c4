#pragma once

#include <cstdint>

// The program's own pseudo-random generator, the linear congruential one of the handheld's
// C runtime, so every machine deals the same cards for a game number.
namespace crt {

void srand(uint32_t seed);

// 0 to 32767.
int32_t rand();

}  // namespace crt
