// The solver's answers about pinned games and built positions, and its solutions played out
// with the game's own taps.
#include <atomic>
#include <chrono>
#include <thread>

#include "rules/MoveRules.h"
#include "rules/NamedPile.h"
#include "solver/PlainRules.h"
#include "solver/Solve.h"
#include "solver/ThreadSearch.h"
#include "tests/rules/BoardFixture.h"

namespace {

class Solver : public Board {
protected:
    std::atomic<bool> notCancelled{false};

    void deal(int32_t number, bool autoplay) {
        settings().gameNumber = number;
        settings().autoplayEnabled = autoplay ? 1 : 0;
        game.newGame(true);
        settings().state = AppState::playing;
    }

    // Every move as two taps on the board; false at the first that is not carried out.
    bool playOut(const std::vector<PileMove>& moves, std::string& where) {
        for (size_t k = 0; k < moves.size(); ++k) {
            int32_t before = game.currentMove;
            tapNamedPile(game, moves[k].from);
            tapNamedPile(game, moves[k].to);
            if (game.sourceKind != kNoPile || game.currentMove <= before) {
                where = "move " + std::to_string(k) + " " + moves[k].text() + " on\n" + boardText();
                return false;
            }
        }
        return true;
    }

    // Every card home but the eight from 8 to K of each suit: the kings fill the freecells,
    // every column shows a red card, and no card can move anywhere.
    void layOutABlockedGame() {
        setHomecells("7C 7D 7S 7H");
        setFreecell(0, "KC");
        setFreecell(1, "KD");
        setFreecell(2, "KS");
        setFreecell(3, "KH");
        fillColumns(0, {"8C 9D", "8S 9H", "8D TD", "8H TH", "9C JD", "9S JH", "TC JS QC QD", "TS JC QS QH"});
    }
};

// A few deals, each solved for play with autoplay off and on, and the solution played out on
// the board to the win: every move a tap on one pile and then on another.
TEST_F(Solver, PinnedDealsAreWonByPlayingTheSolutionWithTaps) {
    for (int32_t number : {1, 2, 617, 31465, 999999}) {
        size_t withoutAutoplay = 0;
        for (bool autoplay : {false, true}) {
            deal(number, autoplay);
            Answer answer = solvePosition(positionOf(game), autoplay, SearchBounds{}, notCancelled);
            ASSERT_EQ(answer.verdict, Verdict::solved) << number << " autoplay " << autoplay;
            std::string where;
            EXPECT_TRUE(playOut(answer.moves, where)) << number << " autoplay " << autoplay << ": " << where;
            EXPECT_EQ(settings().state, AppState::won) << number << " autoplay " << autoplay;
            // Autoplay's cards are left to it, so its line is the shorter.
            if (autoplay) {
                EXPECT_LT(answer.moves.size(), withoutAutoplay) << number;
            }
            withoutAutoplay = answer.moves.size();
        }
    }
}

// A game half played, with cards in the freecells and homecells, is solved from where it is.
TEST_F(Solver, APositionInTheMiddleOfAGameIsSolvedFromThere) {
    deal(1, true);
    Answer first = solvePosition(positionOf(game), true, SearchBounds{}, notCancelled);
    ASSERT_EQ(first.verdict, Verdict::solved);
    std::vector<PileMove> half(first.moves.begin(), first.moves.begin() + static_cast<std::ptrdiff_t>(first.moves.size() / 2));
    std::string where;
    ASSERT_TRUE(playOut(half, where)) << where;
    Answer rest = solvePosition(positionOf(game), true, SearchBounds{}, notCancelled);
    ASSERT_EQ(rest.verdict, Verdict::solved);
    ASSERT_TRUE(playOut(rest.moves, where)) << where;
    EXPECT_EQ(settings().state, AppState::won);
}

TEST_F(Solver, AGameWithNoMoveLeftIsLost) {
    layOutABlockedGame();
    EXPECT_EQ(solvePosition(positionOf(game), false, SearchBounds{}, notCancelled).verdict, Verdict::lost);
}

// Two black nines may go onto the red tens and a red jack onto the queen of clubs they
// uncover, but every line ends blocked: only the search of every single-card move may say so.
TEST_F(Solver, AGameWhoseEveryLineEndsBlockedIsLost) {
    layOutABlockedGame();
    fillColumns(0, {"8C QD", "8S 9H", "8D TD", "8H TH", "9D 9S", "JD JH", "TC JS QC 9C", "TS JC QS QH"});
    Position blocked = positionOf(game);
    ASSERT_EQ(movesAllowed(blocked).size(), 4u);
    EXPECT_EQ(solvePosition(blocked, false, SearchBounds{}, notCancelled).verdict, Verdict::lost);
}

TEST_F(Solver, AWonGameIsSolvedWithNoMoves) {
    setHomecells("KC KD KS KH");
    Answer answer = solvePosition(positionOf(game), true, SearchBounds{}, notCancelled);
    EXPECT_EQ(answer.verdict, Verdict::solved);
    EXPECT_TRUE(answer.moves.empty());
}

TEST_F(Solver, ASearchStopsAtItsBound) {
    deal(1, false);
    SearchBounds tiny;
    tiny.iterations = 5;
    EXPECT_EQ(solvePosition(positionOf(game), false, tiny, notCancelled).verdict, Verdict::outOfTime);
    SearchBounds fewStates;
    fewStates.storedStates = 20;
    EXPECT_EQ(solvePosition(positionOf(game), false, fewStates, notCancelled).verdict, Verdict::outOfTime);
}

// The flag is looked at between the search's steps, also once it has begun. A search that a
// busy machine let end before the flag was raised says nothing, and is run again.
TEST_F(Solver, ASearchIsCancelledByItsFlag) {
    deal(275627, false);  // a deal the search needs long for
    SearchBounds large;
    large.iterations = 50000000;
    large.storedStates = 50000000;
    Position position = positionOf(game);
    std::atomic<bool> raised{true};
    EXPECT_EQ(solvePosition(position, false, large, raised).verdict, Verdict::cancelled);
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::atomic<bool> cancelled{false};
        std::atomic<bool> ended{false};
        Verdict verdict = Verdict::solved;
        std::thread search([&] {
            verdict = solvePosition(position, false, large, cancelled).verdict;
            ended = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        cancelled = true;
        bool raisedWhileRunning = !ended;
        search.join();
        if (raisedWhileRunning) {
            EXPECT_EQ(verdict, Verdict::cancelled);
            return;
        }
    }
    FAIL() << "every search ended before its flag was raised";
}

// A search replaced by another never hands its answer over; the new one does.
TEST_F(Solver, TheThreadSearchHandsOverOnlyTheAnswerOfTheLastSearch) {
    deal(275627, false);
    SearchBounds large;
    large.iterations = 50000000;
    large.storedStates = 50000000;
    ThreadSearch worker;
    worker.start(positionOf(game), false, large);
    EXPECT_TRUE(worker.running());
    deal(1, false);
    Position easy = positionOf(game);
    worker.start(easy, false, SearchBounds{});
    std::optional<Answer> answer;
    while (!(answer = worker.takeAnswer())) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(answer->verdict, Verdict::solved);
    EXPECT_FALSE(worker.running());
    Position played = easy;
    for (const PileMove& move : answer->moves) {
        ASSERT_TRUE(playMove(played, move)) << move.text();
    }
    EXPECT_EQ(cardsHome(played), 52);

    worker.start(easy, false, large);
    worker.cancel();
    EXPECT_FALSE(worker.running());
    EXPECT_FALSE(worker.takeAnswer().has_value());
}

}  // namespace
