// Any bytes as the game in progress: reading never crashes or reads out of bounds, what it
// takes holds together (no more undone moves than moves, each move two pile names), and what is
// written back reads to the same game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rules/GameInProgress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameInProgress game;
    if (!readGameInProgressText(std::string_view(reinterpret_cast<const char*>(data), size), game)) {
        return 0;
    }
    PileMove checked;
    for (const PileMove& move : game.moves) {
        if (!readPileMove(move.text(), checked)) {
            std::abort();
        }
    }
    GameInProgress again;
    if (game.undone < 0 || static_cast<size_t>(game.undone) > game.moves.size() || game.aceHomecells.size() > 4 ||
        !readGameInProgressText(gameInProgressText(game), again) || !(again == game)) {
        std::abort();
    }
    return 0;
}
