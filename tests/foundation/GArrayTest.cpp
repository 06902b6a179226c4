/*
 * Checks that the fixed-size array starts zeroed, and that a bad size or index is reported in a
 * message box while the program carries on. Out-of-range reads give a zero value and out-of-range
 * writes are tolerated.
 */
#include "foundation/GArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/Headless.h"

namespace {

TEST(GArray, ElementsStartAtZeroAndIndexesInRangeAreSilent) {
    GArray<int32_t> array(4);
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(array[k], 0);
        array[k] = k + 1;
    }
    const GArray<int32_t>& c = array;
    EXPECT_EQ(c[3], 4);
    EXPECT_TRUE(headless::messageBoxTexts().empty());
}

TEST(GArray, VectorElementsAreBuiltWithCapacityFour) {
    GArray<GVector<int32_t>> piles(8);
    EXPECT_EQ(piles[7].iCapacity, 4);
    EXPECT_EQ(piles[7].iSize, 0);
    // Index 5 is past the pile's capacity of 4, so the inner vector grows and its size becomes 5 +
    // 1 = 6, with no report from the array around it.
    piles[2][5] = 9;
    EXPECT_EQ(piles[2].iSize, 6);
}

TEST(GArray, OutOfRangeIsReportedWithTheExactText) {
    GArray<int32_t> array(4);
    // With size 4 the last valid index is 3, so 4 is the first one reported.
    array[4] = 1;
    const GArray<int32_t>& c = array;
    EXPECT_EQ(c[-2], 0);
    EXPECT_EQ(headless::messageBoxTexts(), (std::vector<std::string>{
                              "in GArray operator[]: \nAccessed with =  4. \nMust be >= 0 and \nMust be < (size = 4)",
                              "in GArray operator[] const: \nAccessed with =  -2. \nMust be >= 0 and \nMust be < (size = 4)"}));
}

TEST(GArray, SizeZeroHasNoStorageAndNoIndexInRange) {
    GArray<int32_t> array(0);
    EXPECT_EQ(array.iData, nullptr);
    array[0] = 3;
    EXPECT_EQ(headless::messageBoxTexts(), (std::vector<std::string>{
                              "in GArray operator[]: \nAccessed with =  0. \nMust be >= 0 and \nMust be < (size = 0)"}));
}

TEST(GArray, NegativeSizeIsReportedAndNothingIsInRange) {
    GArray<int32_t*> array(-3);
    EXPECT_EQ(array.iData, nullptr);
    EXPECT_EQ(array[0], nullptr);
    // One message comes from the constructor and the second from the array[0] read above.
    ASSERT_EQ(headless::messageBoxTexts().size(), 2u);
    EXPECT_EQ(headless::messageBoxTexts()[0], "in GArray Constructor: \nInitialized with size =  -3. \nMust be >= 0");
}

}  // namespace
