// The save of the game in progress after a move, and the start of a game left 300 moves in,
// beside a fresh deal's, on the whole program over the headless backend.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "persist/GameInProgressFile.h"
#include "persist/RegistrySettings.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "persist/RegistrySettings.h"
#include "platform/InstallFolder.h"
#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "rules/MoveRules.h"
#include "solver/ThreadSearch.h"
#include "tests/support/FrameTap.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

const char* const kStoredGame = "Program Files/Tarnwick Software/Korvalis/GameInProgress.txt";

void reportMedianAndWorst(benchmark::State& state, std::vector<double> microseconds) {
    std::sort(microseconds.begin(), microseconds.end());
    state.counters["median_us"] = microseconds.empty() ? 0 : microseconds[microseconds.size() / 2];
    state.counters["worst_us"] = microseconds.empty() ? 0 : microseconds.back();
}

template <typename Work>
double microsecondsOf(Work work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The save a move makes, of a history of the given length, on the temporary folder's disk.
void BM_SaveAfterAMove(benchmark::State& state) {
    TestDeviceRoot root;
    setDefaultInstallFolder();
    readInstallFolder();
    GameInProgress game{1, true, {}, 2, {0, 1}};
    for (int64_t k = 0; k < state.range(0); ++k) {
        game.moves.push_back(k % 2 == 0 ? PileMove{'1', 'a'} : PileMove{'a', '2'});
    }
    std::vector<double> saves;
    for (auto _ : state) {
        saves.push_back(microsecondsOf([&] { saveGameInProgress(&game); }));
    }
    reportMedianAndWorst(state, saves);
}
BENCHMARK(BM_SaveAfterAMove)->Arg(10)->Arg(300)->Unit(benchmark::kMicrosecond);

Move* moveBetween(GameBoard& game, int32_t from, int32_t to) {
    // 0 to 7 columns, 8 to 11 freecells, 12 the homecells.
    int32_t kind = from < kColumns ? kColumnPile : kCellPile;
    int32_t index = from < kColumns ? from : from - kColumns;
    Card* card = kind == kColumnPile ? topCard(game, index) : game.freecells[index];
    if (card == nullptr) {
        return nullptr;
    }
    if (to == 12) {
        int32_t homecell = homecellFor(game, *card);
        return homecell < 0 ? nullptr : createMove(game, kind, index, kCellPile, kFirstHomecellTarget + homecell);
    }
    return createMove(game, kind, index, to < kColumns ? kColumnPile : kCellPile, to < kColumns ? to : to - kColumns);
}

// The player's program started on the root, out of the splash, to the first frame of play: a
// fresh deal's animation runs its course, as a player sees it.
void startToPlay() {
    openProgram();
    beginMainLoop();
    tapThroughFrames(Point(120, 160));
    while (settingsRecord().state != AppState::playing) {
        runFrame();
    }
    runFrame();
}

// Game 1 with its history 300 moves long, from moves tried in a fixed random order, the
// refused ones left out: the file the game itself wrote.
std::string gameLeft300MovesIn(const TestDeviceRoot& root) {
    root.write("registry.reg", TestDeviceRoot::playerRegistry(1));
    GameContext context(std::make_unique<ThreadSearch>());
    startToPlay();
    settingsRecord().autoplayEnabled = 0;
    GameBoard& game = gameBoard();
    uint32_t random = 12345;
    for (int tries = 0; tries < 1000000 && game.moveHistory.iSize < 300; ++tries) {
        random = random * 1103515245u + 12345u;
        int32_t from = static_cast<int32_t>((random >> 16) % 12);
        int32_t to = static_cast<int32_t>((random >> 8) % 13);
        if (from != to) {
            game.executeMove(moveBetween(game, from, to));
        }
    }
    return root.read(kStoredGame);
}

void BM_StartToTheFirstFrameOfPlay(benchmark::State& state) {
    TestDeviceRoot root;
    const bool resumed = state.range(0) != 0;
    const std::string stored = resumed ? gameLeft300MovesIn(root) : std::string();
    if (resumed && stored.find("moves\n") == std::string::npos) {
        state.SkipWithError("no game 300 moves in");
        return;
    }
    uint32_t gameTime = 0;
    std::vector<double> starts;
    for (auto _ : state) {
        state.PauseTiming();
        root.write("registry.reg", TestDeviceRoot::playerRegistry(1));
        root.write(kStoredGame, stored);
        auto context = std::make_unique<GameContext>(std::make_unique<ThreadSearch>());
        uint32_t ticks = GetTickCount();
        state.ResumeTiming();
        starts.push_back(microsecondsOf(startToPlay));
        state.PauseTiming();
        gameTime = GetTickCount() - ticks;
        bool resumedThere = gameBoard().moveHistory.iSize == (resumed ? 300 : 0);
        context.reset();
        state.ResumeTiming();
        if (!resumedThere) {
            state.SkipWithError("the start did not come to the game stored");
            break;
        }
    }
    reportMedianAndWorst(state, starts);
    // What the player waits on the game's own clock besides: the frames of the splash and of a
    // fresh deal's animation.
    state.counters["game_clock_ms"] = gameTime;
}
BENCHMARK(BM_StartToTheFirstFrameOfPlay)->ArgName("resumed300")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
