/*
 * Times present() on displays of different pixel depth and memory layout. Each benchmark passes
 * its layout, buffer size in bytes and offset of the first pixel to presentAt, which fills the
 * back buffer, sets the display and then times the copying alone.
 */
#include <benchmark/benchmark.h>

#include "platform/BackBuffer.h"
#include "platform/Present.h"
#include "platform/headless/Headless.h"

namespace {

void presentAt(benchmark::State& state, DisplayProperties display, size_t bytes, size_t firstPixel) {
    allocateBackBuffer();
    for (int32_t k = 0; k < kBackBufferPixels; ++k) {
        // The cast wraps the value: pixel 2115 gives 65565, stored as 29.
        backBuffer()[k] = static_cast<uint16_t>(k * 31);
    }
    headless::setDisplay(display, bytes, firstPixel);
    for (auto _ : state) {
        present();
        benchmark::DoNotOptimize(headless::frameBuffer().data());
    }
}

void SixteenBitsBlock(benchmark::State& state) {
    presentAt(state, {16, 2, 480}, 240 * 320 * 2, 0);
}

void SixteenBitsRows512(benchmark::State& state) {
    // A row uses 480 of its 512 bytes, so rows do not lie end to end.
    presentAt(state, {16, 2, 512}, 512 * 320, 0);
}

void SixteenBitsTurned(benchmark::State& state) {
    // A step right goes back 640 bytes and a step down goes on 2, so the first pixel lies in the
    // last 640-byte run, at 640 * 239.
    presentAt(state, {16, -640, 2}, 640 * 240, 640 * 239);
}

void EightBits(benchmark::State& state) {
    presentAt(state, {8, 1, 240}, 240 * 320, 0);
}

void FourBits(benchmark::State& state) {
    presentAt(state, {4, 0, 160}, 240 * 160, 0);
}

BENCHMARK(SixteenBitsBlock);
BENCHMARK(SixteenBitsRows512);
BENCHMARK(SixteenBitsTurned);
BENCHMARK(EightBits);
BENCHMARK(FourBits);

}  // namespace
