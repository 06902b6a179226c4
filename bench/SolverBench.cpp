#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/InputState.h"
#include "app/MainLoop.h"
#include "app/SolverAdvice.h"
#include "board/BoardView.h"
#include "panels/Splash.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "platform/headless/Headless.h"
#include "rules/GameBoard.h"
#include "solver/Solve.h"
#include "solver/ThreadSearch.h"
#include "tests/support/TestDeviceRoot.h"
#include "tools/cli/CliPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;

// The fixed deals, spread over the game numbers.
std::vector<int32_t> fixedDeals() {
    std::vector<int32_t> deals;
    for (int32_t k = 1; k <= 32; ++k) {
        deals.push_back(k * 31249 % 1000000);
    }
    return deals;
}

double milliseconds(Clock::duration elapsed) {
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

// The median and the worst of the times, as counters.
void reportSpread(benchmark::State& state, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
}

// Each of the deals solved from the start, with autoplay off (0) and on (1); each deal's time
// is its mean over the runs.
void BM_SolveThirtyTwoDeals(benchmark::State& state) {
    bool autoplay = state.range(0) != 0;
    std::vector<int32_t> deals = fixedDeals();
    std::vector<Position> starts;
    for (int32_t number : deals) {
        cli::startGame(number, autoplay);
        starts.push_back(positionOf(gameBoard()));
    }
    std::vector<double> total(deals.size(), 0.0);
    std::atomic<bool> never{false};
    int64_t runs = 0;
    for (auto _ : state) {
        for (size_t k = 0; k < starts.size(); ++k) {
            Clock::time_point begun = Clock::now();
            Answer answer = solvePosition(starts[k], autoplay, SearchBounds{}, never);
            total[k] += milliseconds(Clock::now() - begun);
            if (answer.verdict != Verdict::solved) {
                state.SkipWithError("a fixed deal was not solved");
            }
        }
        ++runs;
    }
    for (double& time : total) {
        time /= static_cast<double>(runs);
    }
    reportSpread(state, total);
}
BENCHMARK(BM_SolveThirtyTwoDeals)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The board view, noting when a box is put on the screen.
class TimedView : public BoardView {
public:
    void showMessage(const char* text, const char* title, BoardSound sound, int32_t timeOut) override {
        shownAt = Clock::now();
        ++shown;
        BoardView::showMessage(text, title, sound, timeOut);
    }

    Clock::time_point shownAt;
    int32_t shown = 0;
};

void press(int32_t code) {
    headless::scheduleKeyDown(GetTickCount() + 1, code);
    runFrame();
    runFrame();
}

// The whole program on the headless backend: for each fixed deal, freshly dealt, the time from
// the frame that takes F1 until the answer's box is on the screen, while the search runs on
// its thread and the frames go on.
void BM_AnswerOnTheScreen(benchmark::State& state) {
    TestDeviceRoot root;
    root.write("registry.reg", TestDeviceRoot::playerRegistry(1));
    auto view = std::make_unique<TimedView>();
    TimedView& timed = *view;
    GameContext context(std::move(view), std::make_unique<MenuBar>(), drawSplash, std::make_unique<ThreadSearch>());
    if (!openProgram() || !beginMainLoop()) {
        state.SkipWithError("the program did not start");
        return;
    }
    std::vector<int32_t> deals = fixedDeals();
    std::vector<double> times;
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        settingsRecord().gameNumber = deals[next++ % deals.size()];
        press(38);   // the up arrow deals it
        press('1');  // and a pile key shows the whole deal
        int32_t before = timed.shown;
        headless::scheduleKeyDown(GetTickCount() + 1, key::f1);
        runFrame();  // the key arrives in this frame's wait
        state.ResumeTiming();
        Clock::time_point asked = Clock::now();
        while (timed.shown == before) {
            runFrame();
        }
        times.push_back(milliseconds(timed.shownAt - asked));
    }
    reportSpread(state, times);
}
BENCHMARK(BM_AnswerOnTheScreen)->Unit(benchmark::kMillisecond)->Iterations(32);

}  // namespace
