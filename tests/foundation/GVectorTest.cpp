/*
 * Pins down how the growable vector changes size and capacity, which texts it shows on misuse, and
 * how copies behave. Two table-driven suites cover growth on write and the reports, and plain
 * tests cover popping, resizing and copying. In the cases shown a reported error leaves the vector
 * usable, so the checks go on after the message.
 */
#include "foundation/GVector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/Headless.h"

namespace {

// One write at index into a vector of the given capacity, with the state expected afterwards.
// Index 4 in capacity 4 gives capacity 8 and size 5, and index 10 gives 20 and 11: twice the
// index, and one more than it. Index 0 in capacity 0 gives capacity 1, since doubling 0 would
// leave no room.
struct Growth {
    int32_t capacity;
    int32_t index;
    int32_t capacityAfter;
    int32_t sizeAfter;
    const char* message;  // empty when none is shown
};

class GVectorGrowth : public testing::TestWithParam<Growth> {};

TEST_P(GVectorGrowth, WritingGrowsFromTheIndexAndReportsBadIndexes) {
    const Growth& c = GetParam();
    GVector<int32_t> vector(c.capacity);
    vector[c.index] = 7;
    EXPECT_EQ(vector.iCapacity, c.capacityAfter);
    EXPECT_EQ(vector.iSize, c.sizeAfter);
    std::vector<std::string> expected;
    // Without a message the expected list must stay empty; pushing "" would demand a box with no
    // text.
    if (*c.message != '\0') {
        expected.push_back(c.message);
    }
    EXPECT_EQ(headless::messageBoxTexts(), expected);
    for (int32_t k = 0; k < vector.iSize; ++k) {
        // Elements skipped by the write must read 0: after writing index 10, elements 0 to 9 are 0
        // and element 10 is 7. For the rejected indexes the size is 0 and nothing is compared.
        EXPECT_EQ(vector.iData[k], k == c.index ? 7 : 0) << "element " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GVectorGrowth,
    testing::Values(Growth{4, 4, 8, 5, ""}, Growth{4, 10, 20, 11, ""}, Growth{0, 0, 1, 1, ""},
                    Growth{4, 2, 4, 3, ""}, Growth{4, -1, 4, 0, "in GVector operator[]: \nIndexed with -1. \nMust be >= 0"},
                    Growth{4, INT32_MAX, 4, 0, "in GVector operator[]: new cannot allocate array"}),
    [](const testing::TestParamInfo<Growth>& info) {
        // Test names can't contain a minus sign, so index -1 becomes "Minus1", as in
        // "Capacity4IndexMinus1".
        std::string index = info.param.index < 0 ? "Minus" + std::to_string(-info.param.index) : std::to_string(info.param.index);
        return "Capacity" + std::to_string(info.param.capacity) + "Index" + index;
    });

// A misuse to perform and the exact messages it must leave, in order. The act is a plain function
// pointer, so its lambdas can't capture anything.
struct Report {
    const char* name;
    void (*act)();
    std::vector<std::string> messages;
};

class GVectorReports : public testing::TestWithParam<Report> {};

TEST_P(GVectorReports, ShowTheExactTextAndGoOn) {
    GetParam().act();
    EXPECT_EQ(headless::messageBoxTexts(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GVectorReports,
    testing::Values(
        Report{"ConstIndexAtSize",
               [] {
                   GVector<int32_t> v(4);
                   // This makes the size 3, so reading index 3 is reported even though the
                   // capacity of 4 would cover it: const reads are bounded by size and never grow
                   // the vector.
                   v[2] = 1;
                   const GVector<int32_t>& c = v;
                   EXPECT_EQ(c[3], 0);
               },
               {"in GVector operator[] const: \nIndexed with 3. \nMust be < (iSize = 3)"}},
        Report{"ConstIndexNegative",
               [] {
                   const GVector<int32_t> v(4);
                   EXPECT_EQ(v[-1], 0);
               },
               {"in GVector operator[] const: \nIndexed with -1. \nMust be >= 0"}},
        Report{"PopEmpty",
               [] {
                   GVector<int32_t> v(4);
                   EXPECT_EQ(v.popBack(), 0);
                   EXPECT_EQ(v.iSize, 0);
               },
               {"in GVector popBack: \nCannot pop empty vector."}},
        Report{"NegativeCapacity",
               [] {
                   GVector<int32_t> v(-2);
                   EXPECT_EQ(v.iData, nullptr);
                   v[0] = 5;  // still usable afterwards
                   EXPECT_EQ(v.iSize, 1);
               },
               {"in GVector Constructor: Capacity was initialized \nto -2. Must be > 0"}},
        Report{"NegativeSetSize",
               [] {
                   GVector<int32_t> v(4);
                   // A negative size is refused through the return value alone, with no message
                   // box.
                   EXPECT_FALSE(v.setSize(-1));
               },
               {}},
        Report{"ScratchWritesAreNotReadBack",
               [] {
                   GVector<int32_t> v(4);
                   // The write is reported but its value is lost, so the next read at -1 gives 0
                   // and reports again, hence two messages.
                   v[-1] = 99;
                   EXPECT_EQ(v[-1], 0);
               },
               {"in GVector operator[]: \nIndexed with -1. \nMust be >= 0",
                "in GVector operator[]: \nIndexed with -1. \nMust be >= 0"}}),
    [](const testing::TestParamInfo<Report>& info) { return std::string(info.param.name); });

TEST(GVector, PopBackKeepsTheCapacityAndReturnsTheLast) {
    GVector<int32_t> v(4);
    v[0] = 1;
    v[1] = 2;
    EXPECT_EQ(v.popBack(), 2);
    EXPECT_EQ(v.iSize, 1);
    EXPECT_EQ(v.iCapacity, 4);
}

TEST(GVector, SetSizeGrowsToTwiceTheSizeAndKeepsElements) {
    GVector<int32_t> v(4);
    v[0] = 3;
    // Size 10 doesn't fit in capacity 4, so the capacity becomes 2 * 10 = 20; the shrink to 2
    // further down keeps that storage.
    EXPECT_TRUE(v.setSize(10));
    EXPECT_EQ(v.iCapacity, 20);
    EXPECT_EQ(v.iSize, 10);
    EXPECT_EQ(v.iData[0], 3);
    EXPECT_TRUE(v.setSize(2));
    EXPECT_EQ(v.iCapacity, 20);
}

TEST(GVector, CopiesAndAssignmentsTakeCapacitySizeAndElements) {
    GVector<int32_t> v(3);
    v[0] = 10;
    v[1] = 20;
    GVector<int32_t> copy(v);
    EXPECT_EQ(copy.iCapacity, 3);
    EXPECT_EQ(copy.iSize, 2);
    EXPECT_EQ(copy.iData[1], 20);
    // The copy has storage of its own, so neither vector frees or changes the other's elements.
    EXPECT_NE(copy.iData, v.iData);

    GVector<int32_t> assigned(8);
    assigned = v;
    // Assignment takes over the source's capacity, even when that is smaller than the 8 already
    // there.
    EXPECT_EQ(assigned.iCapacity, 3);
    EXPECT_EQ(assigned.iData[0], 10);

    const int32_t* storage = v.iData;
    GVector<int32_t>& alias = v;
    // Assigning a vector to itself must leave its storage alone; freeing it before copying would
    // destroy the elements being copied.
    v = alias;
    EXPECT_EQ(v.iData, storage);
    EXPECT_EQ(v.iSize, 2);

    GVector<int32_t> empty(0);
    // An empty source with capacity 0 leaves the target without storage, not merely with size 0.
    v = empty;
    EXPECT_EQ(v.iData, nullptr);
    EXPECT_EQ(v.iSize, 0);
    EXPECT_EQ(v.iCapacity, 0);
    EXPECT_TRUE(headless::messageBoxTexts().empty());
}

}  // namespace
