/*
 * Makes game numbers from two generator values; seeding just before the draw lets the same tick
 * give the same number.
 */
#include "persist/RandomGameNumber.h"

#include "platform/Clock.h"
#include "platform/Random.h"

int32_t drawRandomGameNumber() {
    int32_t a = crt::rand();
    int32_t b = crt::rand();
    return (b * a) % 1000000;
}

int32_t chooseRandomGameNumber() {
    return chooseRandomGameNumber(GetTickCount());
}

int32_t chooseRandomGameNumber(uint32_t tick) {
    crt::srand(tick);
    return drawRandomGameNumber();
}
