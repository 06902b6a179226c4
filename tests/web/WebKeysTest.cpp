#include "platform/web/WebKeys.h"

#include <gtest/gtest.h>

namespace {

// The browser's codes for the handheld's keys, and those the game reads that keep their number.
TEST(WebKeys, TheBrowsersKeysBecomeTheHandheldsCodes) {
    const struct {
        int32_t browser;
        int32_t handheld;
    } cases[] = {
        {38, 38}, {40, 40}, {37, 37}, {39, 39}, {27, 193}, {19, 223}, {114, 114}, {115, 115},
        {13, 13}, {32, 32}, {8, 8}, {9, 9}, {65, 65}, {90, 90}, {48, 48}, {57, 57}, {112, 112}, {123, 123},
        {33, 33}, {34, 34}, {121, 121},
        {16, 0}, {17, 0}, {91, 0}, {124, 0}, {229, 0}, {0, 0}, {-1, 0},
    };
    for (const auto& key : cases) {
        EXPECT_EQ(virtualKeyFor(key.browser), key.handheld) << key.browser;
    }
}

}  // namespace
