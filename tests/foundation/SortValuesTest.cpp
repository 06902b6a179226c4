/*
 * Runs sortValues over hand-made runs, a seeded random one and a long zigzag, and checks them
 * against std::sort, std::is_sorted or a written-out answer. The callback tells the sort whether a
 * value belongs at or above the pivot.
 */
#include "foundation/SortValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/Random.h"

namespace {

bool notLess(int32_t value, int32_t pivot) {
    return value >= pivot;
}

bool lowBitsNotLess(int32_t value, int32_t pivot) {
    // The mask 511 keeps the low nine bits, so (9 << 9) | 3 compares as 3.
    return (value & 511) >= (pivot & 511);
}

TEST(SortValues, SortsEveryShapeOfRun) {
    std::vector<std::vector<int32_t>> runs = {{}, {5}, {2, 1}, {1, 2, 3, 4}, {4, 3, 2, 1}, {7, 7, 7}, {3, -1, 3, 0, -8}};
    crt::srand(9);
    std::vector<int32_t> shuffled;
    for (int k = 0; k < 1000; ++k) {
        shuffled.push_back(crt::rand() - 16000);
    }
    runs.push_back(shuffled);
    for (std::vector<int32_t> run : runs) {
        std::vector<int32_t> expected = run;
        std::sort(expected.begin(), expected.end());
        sortValues(run.data(), static_cast<int32_t>(run.size()), notLess);
        EXPECT_EQ(run, expected);
    }
}

TEST(SortValues, OrdersByTheGivenKeyOnly) {
    std::vector<int32_t> entries = {(9 << 9) | 3, (2 << 9) | 1, (5 << 9) | 2};
    sortValues(entries.data(), 3, lowBitsNotLess);
    EXPECT_EQ(entries, (std::vector<int32_t>{(2 << 9) | 1, (5 << 9) | 2, (9 << 9) | 3}));
}

TEST(SortValues, LongRunsInEveryOrderStayShallow) {
    std::vector<int32_t> ascending(200000);
    for (int32_t k = 0; k < 200000; ++k) {
        // Even places rise from 0 while odd places fall from 199999, so each value below 200000
        // occurs once.
        ascending[static_cast<size_t>(k)] = k % 2 == 0 ? k : 200000 - k;
    }
    sortValues(ascending.data(), 200000, notLess);
    EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end()));
    // A null array must be left alone although the count says 5.
    sortValues(nullptr, 5, notLess);
}

}  // namespace
