#include "solver/Solve.h"

#include <algorithm>
#include <set>
#include <string>

#include "solver/GameMoves.h"
#include "solver/LibrarySearch.h"
#include "solver/PlainRules.h"
#include "solver/WinningLine.h"

namespace {

// Where the library's line could not be followed, the game's other moves are tried in turn,
// each asked of the library again: this many searches at most.
constexpr int32_t kMostSearches = 48;

// A search from where the line parted may start from a position the game's move has lost, which
// no scan but the slowest can prove: it gets this many positions, and the other moves the rest.
constexpr int64_t kMostPerBranch = 20000;

// A line of the game's moves still to be tried and the position it leads to.
struct Branch {
    Position position;
    std::vector<PileMove> line;
    bool shortLines = true;
};

// The position with its columns and freecells in any order: positions that differ only in
// where the piles lie come to the same.
std::string layoutKey(const Position& position) {
    std::vector<std::string> piles;
    for (const std::vector<PlainCard>& column : position.columns) {
        std::string pile = "|";
        for (PlainCard card : column) {
            pile += static_cast<char>('A' + card.rank * 4 + card.suit);
        }
        piles.push_back(pile);
    }
    for (PlainCard card : position.freecells) {
        piles.push_back(std::string("/") + static_cast<char>(card.isCard() ? 'A' + card.rank * 4 + card.suit : '-'));
    }
    std::sort(piles.begin(), piles.end());
    std::string key;
    for (int32_t suit = 0; suit < 4; ++suit) {
        key += static_cast<char>('a' + homeRankOf(position, suit) + 1);
    }
    for (const std::string& pile : piles) {
        key += pile;
    }
    return key;
}

// The game's moves from where the line parted, the library's own move of those piles first.
void branchOut(const Branch& parted, bool autoplay, std::set<std::string>& seen, std::vector<Branch>& open) {
    std::vector<PileMove> moves = movesAllowed(parted.position);
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
        Branch next{parted.position, parted.line};
        playMove(next.position, *move);
        if (autoplay) {
            sendSafeCardsHome(next.position);
        }
        if (seen.insert(layoutKey(next.position)).second) {
            next.line.push_back(*move);
            open.push_back(std::move(next));
        }
    }
}

}  // namespace

Answer solvePosition(const Position& position, bool autoplay, const SearchBounds& bounds,
                     const std::atomic<bool>& cancelled) {
    Answer answer;
    SearchBounds left = bounds;
    std::vector<Branch> open = {Branch{position, {}}};
    std::set<std::string> seen = {layoutKey(position)};
    for (int32_t search = 0; search < kMostSearches && left.iterations > 0 && !open.empty(); ++search) {
        Branch branch = std::move(open.back());
        open.pop_back();
        std::vector<LibraryMove> library;
        int64_t examined = 0;
        SearchBounds asked = left;
        if (search > 0) {
            asked.iterations = std::min(left.iterations, kMostPerBranch);
        }
        Verdict verdict = searchWithLibrary(branch.position, asked, branch.shortLines, cancelled, library, examined);
        left.iterations -= examined;
        // Only the first search is about the position asked; a later one about a move tried.
        if (search == 0 && verdict != Verdict::solved) {
            answer.verdict = verdict;
            return answer;
        }
        if (verdict == Verdict::cancelled) {
            answer.verdict = verdict;
            return answer;
        }
        if (verdict != Verdict::solved) {
            continue;
        }
        Branch followed = branch;
        Following following = followLibraryMoves(followed.position, library, autoplay, followed.line);
        if (following == Following::won) {
            answer.verdict = Verdict::solved;
            answer.moves = std::move(followed.line);
            cutLoops(position, autoplay, answer.moves);
            return answer;
        }
        // A short line may go where the game's moves cannot follow, the longer ones seldom do:
        // they are asked for once the game's other moves from where it parted have been tried.
        if (branch.shortLines) {
            branch.shortLines = false;
            open.push_back(std::move(branch));
        }
        if (following == Following::parted) {
            seen.insert(layoutKey(followed.position));
            branchOut(followed, autoplay, seen, open);
        }
    }
    answer.verdict = Verdict::outOfTime;
    return answer;
}
