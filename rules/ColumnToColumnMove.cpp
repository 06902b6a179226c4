#include <cstdio>

#include "rules/BoardEvents.h"
#include "rules/CardSteps.h"
#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "rules/MoveRules.h"
#include "rules/NamedMove.h"
#include "rules/PileTransfer.h"
#include "rules/SessionEvents.h"

namespace {

// The free space a run is carried through: empty freecells and empty columns, each in
// ascending order.
struct FreeSpace {
    int32_t freecells[kFreecells] = {};
    int32_t freecellCount = 0;
    int32_t columns[kColumns] = {};
    int32_t columnCount = 0;
};

FreeSpace findFreeSpace(GameBoard& game, int32_t destination, int32_t columnsWanted) {
    FreeSpace space;
    for (int32_t f = 0; f < kFreecells; ++f) {
        if (game.freecells[f] == nullptr) {
            space.freecells[space.freecellCount++] = f;
        }
    }
    for (int32_t c = 0; c < kColumns && space.columnCount < columnsWanted; ++c) {
        if (c != destination && game.columns[c].iSize == 0) {
            space.columns[space.columnCount++] = c;
        }
    }
    return space;
}

// Up to `cards` cards from the column into the free freecells, first freecell first.
void fillFreecells(GameBoard& game, const FreeSpace& space, int32_t column, int32_t cards, int32_t frames) {
    for (int32_t k = 0; k < cards && k < space.freecellCount; ++k) {
        stepColumnToFreecell(game, column, space.freecells[k], frames);
    }
}

// The freecells' cards onto the column, last freecell first, so they keep their run order.
void emptyFreecellsOnto(GameBoard& game, const FreeSpace& space, int32_t column, int32_t frames) {
    for (int32_t k = space.freecellCount - 1; k >= 0; --k) {
        if (game.freecells[space.freecells[k]] != nullptr) {
            stepFreecellToColumn(game, space.freecells[k], column, frames);
        }
    }
}

// A stored game made again refuses as quietly as it plays.
void refuseForRoom(GameBoard& game, int32_t capacity, int32_t count) {
    SessionEvents& session = sessionEvents();
    if (!game.replayingStoredGame) {
        session.playSound(BoardSound::error);
    }
    session.record().errorShown = 1;
    std::snprintf(game.messageBuffer, sizeof game.messageBuffer, "%s", roomMessage(capacity, count).c_str());
    if (!game.replayingStoredGame) {
        boardEvents().showMessage(game.messageBuffer, "ERROR", BoardSound::none, 2000);
    }
    game.sourceKind = kNoPile;
}

}  // namespace

bool ColumnToColumnMove::execute() {
    if (!isColumn(source) || !isColumn(destination) || source == destination) {
        return false;
    }
    int32_t run = runCount(board, source, destination);
    if (run == kIllegalRun) {
        return false;
    }
    int32_t capacity = moveCapacity(board, destination);
    if (roomRefuses(board, destination, run, capacity)) {
        refuseForRoom(board, capacity, run);
        return false;
    }
    run = run < capacity ? run : capacity;
    count = run;
    board.sourceKind = kNoPile;
    board.targetKind = kColumnPile;
    board.targetIndex = destination;
    carryRun();
    return true;
}

// Each intermediate column takes f + 1 cards and gives them all back, so the free space ends
// as it was and the run lies on the destination in its order.
void ColumnToColumnMove::carryRun() {
    int32_t frames = boardEvents().animationFrames() / 2;
    int32_t f = emptyFreecells(board);
    int32_t k = count - f - 1;
    int32_t c = k > 0 ? (k - 1) / (f + 1) + 1 : 0;
    FreeSpace space = findFreeSpace(board, destination, c);
    fillFreecells(board, space, source, count - 1, frames);
    for (int32_t j = 0; j < space.columnCount; ++j) {
        stepColumnToColumn(board, source, space.columns[j], frames);
        emptyFreecellsOnto(board, space, space.columns[j], frames);
        fillFreecells(board, space, source, count - (f + 1) * (j + 1) - 1, frames);
    }
    stepColumnToColumn(board, source, destination, frames);
    for (int32_t j = space.columnCount - 1; j >= 0; --j) {
        emptyFreecellsOnto(board, space, destination, frames);
        fillFreecells(board, space, space.columns[j], f, frames);
        stepColumnToColumn(board, space.columns[j], destination, frames);
    }
    emptyFreecellsOnto(board, space, destination, frames);
}

bool ColumnToColumnMove::undo() {
    GVector<Card*>& from = board.columns[destination];
    GVector<Card*>& to = board.columns[source];
    // The cards are taken off top first and put back last taken first, which keeps their order.
    int32_t moved = count < from.iSize ? count : from.iSize;
    int32_t bottom = from.iSize - moved;
    for (int32_t k = 0; k < moved; ++k) {
        to[to.iSize] = from.iData[bottom + k];
    }
    from.setSize(bottom);
    board.targetIndex = source;
    board.targetKind = kColumnPile;
    return true;
}
