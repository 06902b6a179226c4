// The solver's advice asked directly, as F1 and F2 ask it: over a search that answers when the
// test says, and on dealt games played with its hints over the desktop's thread search.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/GameObjects.h"
#include "app/SolverAdvice.h"
#include "persist/SettingsRecord.h"
#include "rules/GameBoard.h"
#include "rules/NamedPile.h"
#include "solver/ThreadSearch.h"
#include "tests/fakes/ScriptedSearch.h"

namespace {

constexpr int32_t kMostPresses = 400;

void deal(GameBoard& game, int32_t number, bool autoplay) {
    test::makeSettingsRecord(6, false);
    SettingsRecord& settings = settingsRecord();
    settings.soundEnabled = 0;
    settings.autoplayEnabled = autoplay ? 1 : 0;
    settings.gameNumber = number;
    game.newGame(true);
    settings.state = AppState::playing;
}

// The advice over a search the test answers: what it asks of the search, and when it gives.
class AdviceOverItsSearch : public testing::Test {
protected:
    GameBoard& game = gameBoard();
    fake::ScriptedSearch* search = new fake::ScriptedSearch;
    SolverAdvice advice{std::unique_ptr<SearchService>(search)};

    void SetUp() override { deal(game, 1, false); }
};

// F1 pressed again while its search runs asks nothing more; frames without the answer give
// nothing, and an answer that comes while the board is out of view waits for it.
TEST_F(AdviceOverItsSearch, OneSearchAQuestionAndTheAnswerOnceTheBoardIsInView) {
    advice.askWhetherWinnable(game);
    advice.askWhetherWinnable(game);
    ASSERT_EQ(search->started.size(), 1u);
    EXPECT_EQ(search->started[0], positionOf(game));
    advice.lookForAnswer(game, true);
    EXPECT_TRUE(advice.searching());
    EXPECT_EQ(advice.answersGiven(), 0);

    search->reply = Answer{Verdict::lost, {}};
    advice.lookForAnswer(game, false);
    EXPECT_EQ(advice.answersGiven(), 0);
    advice.lookForAnswer(game, true);
    EXPECT_EQ(advice.answersGiven(), 1);
    EXPECT_EQ(advice.lastMessage(), "No way to win from here.");
    EXPECT_FALSE(advice.searching());

    // Known now: asked again, it answers without a search.
    advice.askWhetherWinnable(game);
    EXPECT_EQ(search->started.size(), 1u);
    EXPECT_EQ(advice.answersGiven(), 2);
}

// A move made before the answer cancels the search, and nothing is said; a search that was
// cancelled where it ran (its answer says so) says nothing of the position either.
TEST_F(AdviceOverItsSearch, AMoveOrACancelledAnswerBeforeTheAnswerSaysNothing) {
    advice.askForHint(game);
    tapNamedPile(game, '1');
    tapNamedPile(game, 'a');
    advice.lookForAnswer(game, true);
    EXPECT_EQ(search->cancels, 1);
    EXPECT_FALSE(advice.searching());

    advice.askWhetherWinnable(game);
    ASSERT_EQ(search->started.size(), 2u);
    search->reply = Answer{Verdict::cancelled, {}};
    advice.lookForAnswer(game, true);
    EXPECT_FALSE(advice.searching());
    advice.lookForAnswer(game, true);
    EXPECT_EQ(advice.answersGiven(), 0);
    EXPECT_EQ(search->started.size(), 2u);
}

class FollowingHints : public testing::Test {
protected:
    GameBoard& game = gameBoard();
    SolverAdvice advice{std::make_unique<ThreadSearch>()};

    void deal(int32_t number, bool autoplay) { ::deal(game, number, autoplay); }

    // Asks, then looks for the answer each millisecond, as frames do, until it is given.
    bool answered(const std::function<void()>& ask) {
        int32_t before = advice.answersGiven();
        ask();
        for (int k = 0; k < 20000 && advice.answersGiven() == before; ++k) {
            advice.lookForAnswer(game, true);
            if (advice.answersGiven() == before) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return advice.answersGiven() > before;
    }

    // "Can I still win?": the moves it says are left, or -1 for another answer.
    int32_t movesToGo() {
        if (!answered([&] { advice.askWhetherWinnable(game); })) {
            return -1;
        }
        int32_t moves = -1;
        return std::sscanf(advice.lastMessage().c_str(), "This game can still be won. %d move", &moves) == 1 ? moves : -1;
    }
};

// From the deal, F2 picks up the card and F2 again moves it: each game is won within 400
// presses, and after each hint followed "Can I still win?" counts exactly one move fewer, also
// where the solver's own line passed a position twice.
TEST_F(FollowingHints, HintsFollowedFromTheDealWinGamesOneToTwoHundred) {
    for (bool autoplay : {false, true}) {
        for (int32_t number = 1; number <= 200; ++number) {
            deal(number, autoplay);
            std::string which = "game " + std::to_string(number) + (autoplay ? " with autoplay" : " without autoplay");
            int32_t toGo = movesToGo();
            ASSERT_GT(toGo, 0) << which << ": " << advice.lastMessage();
            int32_t presses = 0;
            while (settingsRecord().state == AppState::playing && presses < kMostPresses) {
                ASSERT_TRUE(answered([&] { advice.askForHint(game); })) << which;
                ASSERT_NE(game.sourceKind, kNoPile) << which << ": no card picked up, " << advice.lastMessage();
                advice.askForHint(game);
                presses += 2;
                if (settingsRecord().state == AppState::playing) {
                    int32_t left = movesToGo();
                    ASSERT_EQ(left, toGo - 1) << which << " after " << presses << " presses";
                    toGo = left;
                }
            }
            EXPECT_EQ(settingsRecord().state, AppState::won) << which << " after " << presses << " presses";
            EXPECT_EQ(toGo, 1) << which;
        }
    }
}

}  // namespace
