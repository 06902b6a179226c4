/*
 * Rebuilds the positions of a game by walking its move history backwards from the present board.
 * Each step copies the latest position and reverses one move on that copy, by the move's concrete
 * type; the list is turned round at the end.
 */
#include "solver/HistoryPositions.h"

#include <algorithm>

#include "rules/Move.h"

namespace {

PlainCard takeTop(std::vector<PlainCard>& column) {
    if (column.empty()) {
        return PlainCard{};
    }
    PlainCard card = column.back();
    column.pop_back();
    return card;
}

// A homecell's top card taken back: the card below it, of the same suit, is the top again.
PlainCard takeHome(PlainCard& top) {
    PlainCard card = top;
    // With a 5 (rank 4) taken back, the 4 of its suit is on top again; an ace (rank 0) leaves the
    // homecell empty.
    top = card.rank > 0 ? PlainCard{static_cast<int8_t>(card.rank - 1), card.suit} : PlainCard{};
    return card;
}

// As the move's own undo puts the cards back, on the plain copy.
void takeBack(Position& position, const Move& move) {
    int32_t from = move.source;
    int32_t to = move.destination;
    if (const auto* run = dynamic_cast<const ColumnToColumnMove*>(&move)) {
        std::vector<PlainCard>& onto = position.columns[to];
        // Held between zero and the column's size, so the iterators below stay inside it: a count
        // of 9 on 7 cards takes 7.
        size_t moved = std::min(static_cast<size_t>(std::max(run->count, 0)), onto.size());
        position.columns[from].insert(position.columns[from].end(), onto.end() - static_cast<long>(moved), onto.end());
        onto.resize(onto.size() - moved);
    } else if (dynamic_cast<const ColumnToFreecellMove*>(&move) != nullptr) {
        position.columns[from].push_back(position.freecells[to]);
        position.freecells[to] = PlainCard{};
    } else if (dynamic_cast<const ColumnToHomecellMove*>(&move) != nullptr) {
        position.columns[from].push_back(takeHome(position.homecells[to]));
    } else if (dynamic_cast<const FreecellToColumnMove*>(&move) != nullptr) {
        position.freecells[from] = takeTop(position.columns[to]);
    } else if (dynamic_cast<const FreecellToHomecellMove*>(&move) != nullptr) {
        position.freecells[from] = takeHome(position.homecells[to]);
    }
}

}  // namespace

std::vector<Position> positionsOfHistory(GameBoard& game) {
    std::vector<Position> way = {positionOf(game)};
    // Newest first, since each undo fits only the position its move left. With currentMove 2,
    // three moves are taken back and give four positions; with -1 only the present one is listed.
    for (int32_t k = game.currentMove; k >= 0; --k) {
        Position before = way.back();
        takeBack(before, *game.moveHistory.iData[k]);
        way.push_back(std::move(before));
    }
    std::reverse(way.begin(), way.end());
    return way;
}
