#include <benchmark/benchmark.h>

#include "rules/BoardEvents.h"
#include "rules/GameBoard.h"
#include "tools/cli/CliSession.h"

namespace {

// A new deal for a game number, as every new game makes: clearing, the 21-pass shuffle and
// dealing the 52 cards.
void BM_DealAGame(benchmark::State& state) {
    cli::CliSession session;
    setBoardEvents(nullptr);
    setSessionEvents(&session);
    GameBoard game;
    handDownGameBoard(&game);
    int32_t number = 0;
    for (auto _ : state) {
        session.record().gameNumber = number;
        number = (number + 7919) % 1000000;
        game.newGame(true);
        benchmark::DoNotOptimize(game.columns[7].iSize);
    }
}
BENCHMARK(BM_DealAGame);

}  // namespace
