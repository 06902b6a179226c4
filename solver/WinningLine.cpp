/*
 * Replays a line of moves on plain positions, and uses that replay to drop the stretches that lead
 * back to a position already passed.
 */
#include "solver/WinningLine.h"

#include <algorithm>

#include "solver/PlainRules.h"

std::vector<Position> positionsAlong(const Position& start, const std::vector<PileMove>& moves, bool autoplay) {
    std::vector<Position> along = {start};
    for (const PileMove& move : moves) {
        Position next = along.back();
        playMove(next, move);
        if (autoplay) {
            sendSafeCardsHome(next);
        }
        along.push_back(std::move(next));
    }
    return along;
}

void cutLoops(const Position& start, bool autoplay, std::vector<PileMove>& moves) {
    std::vector<Position> along = positionsAlong(start, moves, autoplay);
    // The line kept so far and the positions it passes, the last one after its last move.
    std::vector<PileMove> kept;
    // Holds one position more than kept has moves: visited[i] is where the line stands after i
    // kept moves.
    std::vector<Position> visited = {along.front()};
    for (size_t k = 0; k < moves.size(); ++k) {
        const Position& next = along[k + 1];
        // Positions must match pile by pile, since the moves that follow name their piles.
        auto earlier = std::find(visited.begin(), visited.end(), next);
        if (earlier != visited.end()) {
            // If the third move returns to visited[1], two positions and the first move stay; the
            // second and third moves go.
            size_t back = static_cast<size_t>(earlier - visited.begin());
            visited.resize(back + 1);
            kept.resize(back);
            continue;
        }
        kept.push_back(moves[k]);
        visited.push_back(next);
    }
    moves = std::move(kept);
}
