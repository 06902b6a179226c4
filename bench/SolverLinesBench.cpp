// The winning lines the solver gives for 300 deals picked at random from a fixed seed, with
// autoplay off and on: how long they are and how long each search takes, as the least, the
// quartiles, the median and the most. Every line is played again through the command-line
// player's engine, as `korvalis-cli play` plays it, and must win.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "rules/GameBoard.h"
#include "solver/Solve.h"
#include "tools/cli/CliPlayer.h"

namespace {

constexpr int32_t kDeals = 300;
constexpr uint32_t kSeed = 25;

using Clock = std::chrono::steady_clock;

std::vector<int32_t> randomDeals() {
    std::mt19937 generator(kSeed);
    std::uniform_int_distribution<int32_t> number(0, 999999);
    std::vector<int32_t> deals;
    for (int32_t k = 0; k < kDeals; ++k) {
        deals.push_back(number(generator));
    }
    return deals;
}

bool replaysToAWin(int32_t number, bool autoplay, const std::vector<PileMove>& moves) {
    cli::startGame(number, autoplay);
    for (const PileMove& move : moves) {
        cli::Pile source;
        cli::Pile destination;
        if (!cli::parseMove(move.text(), source, destination).empty() || cli::playMove(source, destination) != "ok") {
            return false;
        }
    }
    return cli::isWon();
}

// The least, the first quartile, the median, the third quartile and the most.
void printSpread(const char* what, std::vector<double> values) {
    if (values.empty()) {
        return;
    }
    std::sort(values.begin(), values.end());
    auto at = [&](size_t quarter) { return values[(values.size() - 1) * quarter / 4]; };
    std::printf("  %-12s min %7.2f  q1 %7.2f  median %7.2f  q3 %7.2f  max %7.2f\n", what, at(0), at(1), at(2), at(3),
                at(4));
}

// False when a line was not found or did not win.
bool measure(const std::vector<int32_t>& deals, bool autoplay) {
    std::vector<double> lengths;
    std::vector<double> times;
    int32_t unsolved = 0;
    int32_t lost = 0;
    std::atomic<bool> never{false};
    int32_t slowest = deals.front();
    for (int32_t number : deals) {
        cli::startGame(number, autoplay);
        Position deal = positionOf(gameBoard());
        Clock::time_point begun = Clock::now();
        Answer answer = solvePosition(deal, autoplay, SearchBounds{}, never);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
        slowest = times.back() >= *std::max_element(times.begin(), times.end()) ? number : slowest;
        if (answer.verdict != Verdict::solved) {
            std::printf("  game %d: no line found\n", number);
            ++unsolved;
            continue;
        }
        lengths.push_back(static_cast<double>(answer.moves.size()));
        if (!replaysToAWin(number, autoplay, answer.moves)) {
            std::printf("  game %d: the line does not win\n", number);
            ++lost;
        }
    }
    std::printf("autoplay %s: %zu of %zu deals solved, %d lines that do not win; the slowest is game %d\n",
                autoplay ? "on" : "off", lengths.size(), deals.size(), lost, slowest);
    printSpread("moves", lengths);
    printSpread("time (ms)", times);
    return unsolved == 0 && lost == 0;
}

}  // namespace

int main() {
    std::vector<int32_t> deals = randomDeals();
    bool off = measure(deals, false);
    bool on = measure(deals, true);
    return off && on ? 0 : 1;
}
