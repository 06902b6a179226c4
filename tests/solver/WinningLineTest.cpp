// Lines of the game's moves with the stretches that come back to an earlier position left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/PlainRules.h"
#include "solver/WinningLine.h"

namespace {

std::vector<PileMove> line(const std::vector<std::string>& texts) {
    std::vector<PileMove> moves;
    for (const std::string& text : texts) {
        moves.push_back(PileMove{text[0], text[1]});
    }
    return moves;
}

std::string text(const std::vector<PileMove>& moves) {
    std::string joined;
    for (const PileMove& move : moves) {
        joined += (joined.empty() ? "" : " ") + move.text();
    }
    return joined;
}

// The three of diamonds alone in column 1 and the two of clubs in freecell a: the two may go on
// the three, in an empty column or back to a freecell.
Position twoBesideThree() {
    Position position;
    position.columns[0] = {PlainCard{2, 1}};
    position.freecells[0] = PlainCard{1, 0};
    return position;
}

TEST(WinningLine, StretchesThatComeBackAreCut) {
    struct Case {
        std::vector<std::string> moves;
        std::string kept;
    };
    const Case cases[] = {
        {{"a1", "1a", "a2"}, "a2"},                    // there and back
        {{"a2", "21", "1a", "a2"}, "a2"},              // three moves round to the start
        {{"a1", "1b", "b1", "1a", "a2"}, "a2"},        // a loop inside a loop
        {{"a2", "2b", "b1", "1c", "c2"}, "a2"},        // back to a position after the first move
        {{"a1", "12"}, "a1 12"},                       // nothing comes back
    };
    for (const Case& c : cases) {
        std::vector<PileMove> moves = line(c.moves);
        Position end = positionsAlong(twoBesideThree(), moves, false).back();
        cutLoops(twoBesideThree(), false, moves);
        EXPECT_EQ(text(moves), c.kept);
        EXPECT_EQ(positionsAlong(twoBesideThree(), moves, false).back(), end) << c.kept;
    }
}

}  // namespace
