/*
 * Times the drawing primitives one by one on a 240 x 320 surface of 16-bit pixels, with a plain
 * memset of the same size as the yardstick. Surfaces, font and sprite sheet are made before each
 * timed loop, so only the drawing is measured.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/BitmapWriter.h"
#include "graphics/Font.h"
#include "graphics/Primitives.h"
#include "graphics/SpriteSheet.h"
#include "graphics/Surface.h"
#include "graphics/Text.h"

namespace {

// The reference for a full-screen fill: clearing the same 153 600 bytes.
void MemsetScreen(benchmark::State& state) {
    Surface screen(240, 320);
    for (auto _ : state) {
        std::memset(screen.pixels, 0x5A, 240 * 320 * 2);
        benchmark::DoNotOptimize(screen.pixels);
        // Makes the compiler treat the pixels as read, so that it cannot drop the writes of a
        // pass.
        benchmark::ClobberMemory();
    }
}

void FillScreen(benchmark::State& state) {
    Surface screen(240, 320);
    uint16_t colour = 0;
    for (auto _ : state) {
        // The corners are inclusive, hence 239 and 319. The colour changes on every pass and wraps
        // from 65535 to 0.
        TWRectangle(screen, 0, 0, 239, 319, 0, 0, ++colour);
        benchmark::DoNotOptimize(screen.pixels);
        benchmark::ClobberMemory();
    }
}

// A card: 26 x 39 with the corner radius the board uses.
void CardRoundRectangle(benchmark::State& state) {
    Surface screen(240, 320);
    for (auto _ : state) {
        TWRoundRectangle(screen, 100, 100, 125, 138, 3, 2, 0x0000, 0xFFFF);
        benchmark::ClobberMemory();
    }
}

void DrawTextLine(benchmark::State& state) {
    Surface screen(240, 320);
    Font& font = GetPlainFont();
    const char* line = "Game 123456: 52 cards, 4 cells";  // 30 characters
    for (auto _ : state) {
        TWDrawText(font, screen, 2, 100, line, 0);
        benchmark::ClobberMemory();
    }
}

// A 56 x 56 tile with every seventh pixel in the key colour, loaded from a device of its own.
SpriteSheet& tileSheet() {
    // The static's initialiser runs once, so later calls get the same sheet, which is kept until
    // the program ends.
    static SpriteSheet* sheet = [] {
        std::filesystem::path root = std::filesystem::temp_directory_path() / ("korvalis-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "Windows");
        setenv("KORVALIS_ROOT", root.c_str(), 1);
        std::vector<uint16_t> pixels(56 * 56, 0x1234);
        // 56 is a multiple of 7, so the key pixels line up in columns 0, 7, ... 49: 8 in a row,
        // 448 of the 3136.
        for (size_t k = 0; k < pixels.size(); k += 7) {
            pixels[k] = 0x0010;
        }
        std::vector<uint8_t> file = EncodeBitmapFile(pixels.data(), 56, 56);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the sheet is loaded from it.
        std::ofstream(root / "Windows" / "tile.bmp", std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        auto* loaded = new SpriteSheet(u"tile.bmp");
        std::filesystem::remove_all(root);
        return loaded;
    }();
    return *sheet;
}

void BlitTile(benchmark::State& state) {
    SpriteSheet& sheet = tileSheet();
    Surface screen(240, 320);
    for (auto _ : state) {
        TWBlit(sheet, screen, 56, 112, 56, 56, 0, 0);
        benchmark::ClobberMemory();
    }
}

}  // namespace

// Registered first, so that by default the reference is run and printed ahead of the others.
BENCHMARK(MemsetScreen);
BENCHMARK(FillScreen);
BENCHMARK(CardRoundRectangle);
BENCHMARK(DrawTextLine);
BENCHMARK(BlitTile);
