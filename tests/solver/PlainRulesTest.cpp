// The plain position's moves against the game's own. Both are judged by the same rules; what
// differs is how each carries a move out and sends cards home after it, and the game's taps
// that choose the move: the same moves from the same deals leave the same cards in the same
// places, with autoplay off and on.
#include <random>

#include "rules/NamedPile.h"
#include "solver/PlainRules.h"
#include "tests/rules/BoardFixture.h"

namespace {

TEST_F(Board, ThePlainRulesMoveAsTheGameDoes) {
    // The eight columns and four freecells come first, so a draw below 12 names a source; h, the
    // homecells, is drawn only as a target.
    const std::string piles = "12345678abcdh";
    for (uint32_t round = 0; round < 12; ++round) {
        std::mt19937 random(round);
        bool autoplay = round % 2 == 1;
        settings().autoplayEnabled = autoplay ? 1 : 0;
        settings().gameNumber = static_cast<int32_t>(round * 104729 % 1000000);
        game.newGame(true);
        settings().state = AppState::playing;
        Position plain = positionOf(game);
        int32_t made = 0;
        for (int32_t step = 0; step < 800 && settings().state == AppState::playing; ++step) {
            // Mostly moves the plain rules allow, so the games go on; some anything at all.
            std::vector<PileMove> allowed = movesAllowed(plain);
            PileMove move{piles[random() % 12], piles[random() % piles.size()]};
            // With no move left the game steps back, and since that changes the game alone, the
            // plain position is copied from it again.
            if (allowed.empty()) {
                game.undoMove();
                game.undoMove();
                plain = positionOf(game);
                continue;
            }
            // Three steps in four take an allowed move; the others keep the random pair, perhaps
            // one pile twice, so that refusals are compared too.
            if (random() % 4 != 0) {
                move = allowed[random() % allowed.size()];
            }
            int32_t before = game.currentMove;
            tapNamedPile(game, move.from);
            tapNamedPile(game, move.to);
            bool gameMoved = game.currentMove > before;
            // A refused move can leave its first pile selected, and the next step's first tap
            // would then be taken as a target.
            game.sourceKind = kNoPile;
            bool plainMoved = playMove(plain, move);
            // The game's taps include autoplay, while playMove leaves it out, so it is added
            // before the positions are compared.
            if (plainMoved && autoplay) {
                sendSafeCardsHome(plain);
            }
            ASSERT_EQ(plainMoved, gameMoved) << "round " << round << " step " << step << " " << move.text() << "\n"
                                             << boardText();
            ASSERT_TRUE(plain == positionOf(game)) << "round " << round << " step " << step << " " << move.text();
            made += gameMoved ? 1 : 0;
        }
        EXPECT_GT(made, 100) << round;
    }
}

TEST_F(Board, EveryMoveThePlainRulesAllowTheGameMakes) {
    settings().gameNumber = 5;
    game.newGame(true);
    settings().state = AppState::playing;
    setColumn(2, "");
    setFreecell(1, "KH");
    Position plain = positionOf(game);
    std::vector<PileMove> allowed = movesAllowed(plain);
    ASSERT_FALSE(allowed.empty());
    for (const PileMove& move : allowed) {
        // Each move needs the starting position back, so the setup above is repeated exactly.
        Board::SetUp();
        settings().gameNumber = 5;
        game.newGame(true);
        settings().state = AppState::playing;
        setColumn(2, "");
        setFreecell(1, "KH");
        tapNamedPile(game, move.from);
        tapNamedPile(game, move.to);
        // The first move made has index 0; refused taps would leave currentMove below that.
        EXPECT_EQ(game.currentMove, 0) << move.text();
    }
}

}  // namespace
