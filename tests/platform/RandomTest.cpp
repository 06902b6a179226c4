/*
 * Pins crt::rand() to a fixed sequence for a given seed and to the range 0 to 32767.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(Random, FollowsTheHandheldRuntimesSequence) {
    crt::srand(1);
    const int32_t expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int32_t value : expected) {
        EXPECT_EQ(crt::rand(), value);
    }
}

TEST(Random, TheSameSeedGivesTheSameValuesAndAllStayBelow32768) {
    crt::srand(0xDEADBEEF);
    int32_t first = crt::rand();
    int32_t highest = first;
    for (int k = 0; k < 100000; ++k) {
        int32_t value = crt::rand();
        ASSERT_GE(value, 0);
        highest = value > highest ? value : highest;
    }
    // Equality, not just a bound: the draws must also reach the top of the range.
    EXPECT_EQ(highest, 32767);
    crt::srand(0xDEADBEEF);
    EXPECT_EQ(crt::rand(), first);
}

}  // namespace
