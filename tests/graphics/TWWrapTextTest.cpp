#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/Font.h"
#include "graphics/Text.h"

namespace {

using Lines = std::vector<std::string>;

Lines wrap(std::string& text, int maxWidth, int capacity = 4) {
    GVector<char*> lines = TWWrapText(text.data(), maxWidth, GetPlainFont(), capacity);
    Lines out;
    for (int32_t k = 0; k < lines.iSize; ++k) {
        out.push_back(lines.iData[k]);
    }
    return out;
}

TEST(TWWrapText, BreaksAtTheLastSpaceBeforeTheLimit) {
    // In the plain font "ab " is 16 wide and "ab c" 22: a limit of 20 is first reached at the c.
    std::string text = "ab cd";
    EXPECT_EQ(wrap(text, 20), (Lines{"ab", "cd"}));
}

TEST(TWWrapText, EveryNewlineEndsALine) {
    std::string text = "ab\n\ncd";
    EXPECT_EQ(wrap(text, 100), (Lines{"ab", "", "cd"}));
}

TEST(TWWrapText, TheLastByteReachingTheLimitStaysOnTheLastLine) {
    std::string text = "ab cd";
    EXPECT_EQ(wrap(text, TWTextWidth(GetPlainFont(), "ab cd")), (Lines{"ab cd"}));
}

TEST(TWWrapText, AnEmptyTextGivesNoLinesAndTheCapacityIsKept) {
    std::string text;
    GVector<char*> lines = TWWrapText(text.data(), 50, GetPlainFont(), 5);
    EXPECT_EQ(lines.iSize, 0);
    EXPECT_EQ(lines.iCapacity, 5);
}

TEST(TWWrapText, ListsGrowBeyondTheirCapacity) {
    std::string text = "ab cd ef gh ij";
    EXPECT_EQ(wrap(text, 16, 2), (Lines{"ab", "cd", "ef", "gh", "ij"}));
}

// A word wider than the limit is split where the width is reached: the byte that reached it
// becomes the end of the line, so the wrap always ends and every line fits.
TEST(TWWrapText, AWordLongerThanTheLimitIsSplitWhereTheWidthIsReached) {
    std::string text = "abcdefgh ij";
    EXPECT_EQ(wrap(text, 20), (Lines{"abc", "efg", "ij"}));
    std::string narrow = "xyz";
    EXPECT_EQ(wrap(narrow, 1), (Lines{"", "", "z"}));
    std::string none = "ab";
    EXPECT_EQ(wrap(none, 0), (Lines{"", "b"}));
    std::string newline = "abcdefgh\nij";
    EXPECT_EQ(wrap(newline, 20), (Lines{"abc", "efg", "ij"}));
}

}  // namespace
