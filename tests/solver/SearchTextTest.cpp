// A search handed to the page's solving worker and its answer, as the text that crosses the
// message channel: what goes in comes out, and a damaged text is refused rather than misread.
#include "solver/SearchText.h"

#include "tests/rules/BoardFixture.h"

namespace {

class SearchText : public Board {};

TEST_F(SearchText, aPositionInPlayCrossesWhole) {
    setHomecells("AC 2D");
    setFreecell(1, "KS");
    setFreecell(3, "9H");
    fillColumns(0, {"QH JS", "", "TD"});
    SearchRequest sent{positionOf(game), true, SearchBounds{1234, 5678, 90}};

    std::optional<SearchRequest> read = readRequest(requestText(sent));

    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->position, sent.position);
    EXPECT_TRUE(read->autoplay);
    EXPECT_EQ(read->bounds.iterations, 1234);
    EXPECT_EQ(read->bounds.storedStates, 5678);
    EXPECT_EQ(read->bounds.step, 90);
}

TEST_F(SearchText, aDealtGameCrossesWhole) {
    settings().gameNumber = 617;
    game.newGame(true);
    SearchRequest sent{positionOf(game), false, SearchBounds{}};

    std::optional<SearchRequest> read = readRequest(requestText(sent));

    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->position, sent.position);
    EXPECT_FALSE(read->autoplay);
}

TEST(SearchTextRefusal, aDamagedRequestIsRefused) {
    const std::string whole = "0 10 20 5 ---- ---- .A .B .C .D .E .F .G .H";
    ASSERT_TRUE(readRequest(whole).has_value());
    for (const char* damaged : {
             "",
             "2 10 20 5 ---- ---- .A .B .C .D .E .F .G .H",    // autoplay neither on nor off
             "0 10 20 0 ---- ---- .A .B .C .D .E .F .G .H",    // a step that never ends
             "0 10 20 5 --- ---- .A .B .C .D .E .F .G .H",     // three freecells
             "0 10 20 5 ---- ---- .A .B .C .D .E .F .G",       // seven columns
             "0 10 20 5 ---- ---- .A .B .C .D .E .F .G .H .I", // nine
             "0 10 20 5 ---- ---- .A .B .C .D .E .F .G H",     // a column without its mark
             "0 10 20 5 ---- ---- .A .B .C .D .E .F .G .-",    // no card within a column
             "0 10 20 5 ---z ---- .A .B .C .D .E .F .G .H",    // no such card
         }) {
        EXPECT_FALSE(readRequest(damaged).has_value()) << damaged;
    }
}

TEST(SearchTextAnswers, everyVerdictAndItsMovesCrossWhole) {
    for (Verdict verdict : {Verdict::solved, Verdict::lost, Verdict::outOfTime, Verdict::cancelled}) {
        Answer sent{verdict, verdict == Verdict::solved ? std::vector<PileMove>{{'3', 'a'}, {'a', 'h'}, {'8', '1'}}
                                                        : std::vector<PileMove>{}};
        std::optional<Answer> read = readAnswer(answerText(sent));
        ASSERT_TRUE(read.has_value()) << answerText(sent);
        EXPECT_EQ(read->verdict, verdict);
        EXPECT_EQ(read->moves, sent.moves);
    }
}

TEST(SearchTextAnswers, aDamagedAnswerIsRefused) {
    for (const char* damaged : {"", "won 3a", "solved 3", "solved 3a9", "solved 9a", "solved h3", "solved 3e"}) {
        EXPECT_FALSE(readAnswer(damaged).has_value()) << damaged;
    }
}

}  // namespace
