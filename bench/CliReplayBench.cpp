/*
 * Times a whole game played through the command-line engine. The moves are read and parsed once,
 * before the timed loop; each pass deals game 1 afresh and plays them in file order.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "tools/cli/CliPlayer.h"

namespace {

struct StoredMove {
    cli::Pile source;
    cli::Pile destination;
};

std::vector<StoredMove> storedGame() {
    std::ifstream file(KORVALIS_GAME_ONE_SOLUTION);
    std::vector<StoredMove> moves;
    std::string line;
    while (std::getline(file, line)) {
        StoredMove move;
        // parseMove answers with an empty text when it accepts a line; blank lines, # lines and
        // refused ones are left out.
        if (!line.empty() && line[0] != '#' && cli::parseMove(line, move.source, move.destination).empty()) {
            moves.push_back(move);
        }
    }
    return moves;
}

// Game 1 dealt and won again through the command-line player's engine from its stored moves.
void BM_ReplayAWonGame(benchmark::State& state) {
    std::vector<StoredMove> moves = storedGame();
    for (auto _ : state) {
        cli::startGame(1, true);
        for (const StoredMove& move : moves) {
            cli::playMove(move.source, move.destination);
        }
        // Results of single moves are not looked at, so a refused move, or a file that could not
        // be opened, shows only here.
        if (!cli::isWon()) {
            state.SkipWithError("the stored game was not won");
        }
    }
    state.counters["moves"] = static_cast<double>(moves.size());
}
BENCHMARK(BM_ReplayAWonGame)->Unit(benchmark::kMillisecond);

}  // namespace
