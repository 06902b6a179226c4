/*
 * Steps one shared 32-bit state, wrapping on overflow, and returns its bits 16 to 30; seed 1 first
 * gives 41.
 */
#include "platform/Random.h"

namespace {

uint32_t gState = 1;

}  // namespace

namespace crt {

void srand(uint32_t seed) {
    gState = seed;
}

int32_t rand() {
    gState = gState * 214013u + 2531011u;
    return static_cast<int32_t>((gState >> 16) & 0x7FFF);
}

}  // namespace crt
