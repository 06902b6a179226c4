/*
 * Times one full redraw of a board some moves into play, drawn into the screen surface. The game
 * context is built on the first call and kept in function statics, so later calls draw the same
 * position and set-up stays outside the timed loop. Building it follows a start-up order: each
 * object is handed down before the next step looks it up through a free function.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "board/BoardArt.h"
#include "board/BoardBackground.h"
#include "board/BoardView.h"
#include "board/CardThemeSet.h"
#include "board/ImagesSheet.h"
#include "graphics/Surface.h"
#include "persist/SettingsRecord.h"
#include "platform/BackBuffer.h"
#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "solver/ThreadSearch.h"

namespace {

// A device holding the pictures this build made, in the system folder where they are looked
// for first.
void installPictures() {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "korvalis-bench-root";
    std::filesystem::create_directories(root / "Windows");
    for (const auto& entry : std::filesystem::directory_iterator(KORVALIS_ASSETS_DIR)) {
        if (entry.path().extension() == ".bmp") {
            std::filesystem::copy_file(entry.path(), root / "Windows" / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    // The root has to be set before the card themes and the images sheet are loaded. The last
    // argument, 1, replaces a value already in the environment.
    setenv("KORVALIS_ROOT", root.c_str(), 1);
}

// Game 1 some moves in: three cards in the freecells, one column selected.
GameBoard& makeMidGame() {
    static GameContext context(std::make_unique<ThreadSearch>());
    installPictures();
    allocateBackBuffer();
    context.board = std::make_unique<GameBoard>();
    handDownGameBoard(context.board.get());
    context.art = std::make_unique<BoardArt>();
    // The theme count comes from the set that BoardArt has just handed down, so the record cannot
    // be made earlier.
    context.settings = std::make_unique<SettingsRecord>(cardThemeSet().themeCount(), false);
    handDownSettingsRecord(context.settings.get());
    context.sounds = std::make_unique<SoundBuffers>();
    handDownSoundBuffers(context.sounds.get());
    context.art->loadImagesSheet();
    // Copies from the images sheet, so it follows the load.
    setUpBackgroundTile();
    SettingsRecord& settings = settingsRecord();
    settings.animationSpeed = 10;
    settings.autoplayEnabled = 0;
    settings.gameNumber = 1;
    GameBoard& game = gameBoard();
    game.newGame(true);
    settings.state = AppState::playing;
    retintBackgroundTile(settings.cardTheme);
    // Columns 2, 3 and 4 each give a card to freecells 0, 1 and 2.
    for (int32_t f = 0; f < 3; ++f) {
        game.executeMove(new ColumnToFreecellMove(game, f + 2, f));
    }
    game.sourceKind = kColumnPile;
    game.sourceIndex = 6;
    return game;
}

// Made once: the benchmark's function runs again for each estimate of its iterations.
GameBoard& midGame() {
    static GameBoard& game = makeMidGame();
    return game;
}

void BM_RenderMidGameBoard(benchmark::State& state) {
    GameBoard& game = midGame();
    Surface& screen = GetScreenSurface();
    for (auto _ : state) {
        renderFrame(game, screen);
        benchmark::DoNotOptimize(screen.pixels[1000]);
    }
}
BENCHMARK(BM_RenderMidGameBoard);

}  // namespace
