/*
 * Checks that the one-letter pile names convert to a kind and an index and back again, and that
 * letters outside them are refused.
 */
#include "foundation/PileMove.h"

#include <gtest/gtest.h>

namespace {

struct Named {
    char name;
    PileKind kind;
    int index;
};

// Each end of each kind, read and written back; the letters next to them name nothing.
TEST(PileNames, EachNameReadsAsItsKindAndIndexAndBack) {
    for (Named pile : {Named{'1', PileKind::column, 0}, Named{'8', PileKind::column, 7}, Named{'a', PileKind::freecell, 0},
                       Named{'d', PileKind::freecell, 3}, Named{'h', PileKind::homecells, 0}}) {
        SCOPED_TRACE(std::string(1, pile.name));
        EXPECT_EQ(pileKindOf(pile.name), pile.kind);
        EXPECT_EQ(pileIndexOf(pile.name), pile.index);
        EXPECT_EQ(pileName(pile.kind, pile.index), pile.name);
    }
    // Mostly the neighbours of the valid ranges: '0' and '9' enclose the columns, '`' and 'e' the
    // freecells, 'g' and 'i' the homecells. Capitals are no names either.
    for (char letter : {'0', '9', '`', 'e', 'g', 'i', 'A', 'H', '\0'}) {
        SCOPED_TRACE(std::string(1, letter));
        EXPECT_EQ(pileKindOf(letter), PileKind::none);
        EXPECT_EQ(pileIndexOf(letter), -1);
        EXPECT_FALSE(isPileName(letter));
    }
}

}  // namespace
