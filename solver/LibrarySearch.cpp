#include "solver/LibrarySearch.h"

#include <freecell-solver/fcs_user.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/PileMove.h"

namespace {

// First a best-first scan alone, which finds short lines for most deals within a few thousand
// positions; where it does not, another best-first one, which gets there within fewer positions
// by a longer line. Where neither does, three scans share the work, each a few hundred
// positions at a time: the library's own depth-first order, a randomised one and a best-first
// one. Together they answer nearly every deal within a few thousand positions, where one of
// them alone sometimes wanders, but their lines are longer.
constexpr int64_t kShortScanIterations = 8000;
constexpr int kScanStep = 300;
constexpr int kRandomSeed = 24;

// The weights of the short scan's best-first order: cards out, the longest run that may be
// carried, cards under runs, runs over cards out of order, and the depth. The heavy weight on
// the depth keeps the scan near the deal, as a breadth-first one would, so the line it finds
// is short; the others still lead it to the cards that free the homecells.
constexpr double kShortScanWeights[] = {300.0, 1500.0, 99.0, 2.0, 75000.0};
// The second scan weighs the cards out most and the depth little.
constexpr double kQuickScanWeights[] = {1.0, 0.0, 0.3, 0.0, 0.2};

// The kinds of move the short scan tries, in the library's letters: cards home from the columns
// and the freecells, freecell cards onto columns, buried cards home, cards and runs between
// columns, runs onto empty columns, freecell cards onto empty columns, cards to another parent
// and a whole column into the freecells.
constexpr const char* kShortScanOrder = "0123467589";

// Single-card moves only, to the homecells first: the scan that tries every move there is, so
// only it may say a position is lost.
constexpr const char* kEveryMoveOrder = "[01][ABCDE]";

enum class Scan {
    shortLines,
    quickLines,
    shared,
    everyMove,
};

struct InstanceDeleter {
    void operator()(void* instance) const { freecell_solver_user_free(instance); }
};
using Instance = std::unique_ptr<void, InstanceDeleter>;

char rankLetter(int32_t rank) {
    return "A23456789TJQK"[rank];
}

char suitLetter(int32_t suit) {
    return "CDSH"[suit];
}

std::string cardText(PlainCard card) {
    return card.isCard() ? std::string{rankLetter(card.rank), suitLetter(card.suit)} : std::string("-");
}

// The position in the library's board format: the homecells by suit, the freecells in their
// places, then each column from its bottom card up.
std::string boardText(const Position& position) {
    std::string text = "Foundations:";
    for (int32_t suit : {3, 0, 1, 2}) {
        int32_t rank = homeRankOf(position, suit);
        text += std::string(" ") + suitLetter(suit) + "-" + (rank < 0 ? '0' : rankLetter(rank));
    }
    text += "\nFreecells:";
    for (PlainCard card : position.freecells) {
        text += " " + cardText(card);
    }
    text += "\n";
    for (const std::vector<PlainCard>& column : position.columns) {
        text += ":";
        for (PlainCard card : column) {
            text += " " + cardText(card);
        }
        text += "\n";
    }
    return text;
}

// This game's rules: four freecells, eight columns, one deck, runs built down in alternate
// colours, any card on an empty column, and a run carried between columns only as far as
// the free cells and empty columns give room (the library's room is at least the game's).
void tellTheRules(void* solver) {
    freecell_solver_user_set_num_freecells(solver, kFreecells);
    freecell_solver_user_set_num_stacks(solver, kColumns);
    freecell_solver_user_set_num_decks(solver, 1);
    freecell_solver_user_set_sequences_are_built_by_type(solver, FCS_SEQ_BUILT_BY_ALTERNATE_COLOR);
    freecell_solver_user_set_empty_stacks_filled_by(solver, FCS_ES_FILLED_BY_ANY_CARD);
    freecell_solver_user_set_sequence_move(solver, 0);
}

// Safe cards go home at once (Horne's rule).
void sendSafeCardsHomeAtOnce(void* solver) {
    char* error = nullptr;
    freecell_solver_user_set_pruning(solver, "r:tf", &error);
    std::free(error);
}

void setMoveOrder(void* solver, const char* order) {
    char* error = nullptr;
    freecell_solver_user_set_depth_tests_order(solver, 0, order, &error);
    std::free(error);
}

void shareBetweenThreeScans(void* solver) {
    freecell_solver_user_set_soft_thread_step(solver, kScanStep);
    freecell_solver_user_next_soft_thread(solver);
    freecell_solver_user_set_solving_method(solver, FCS_METHOD_RANDOM_DFS);
    freecell_solver_user_set_random_seed(solver, kRandomSeed);
    freecell_solver_user_set_soft_thread_step(solver, kScanStep);
    freecell_solver_user_next_soft_thread(solver);
    freecell_solver_user_set_solving_method(solver, FCS_METHOD_A_STAR);
    freecell_solver_user_set_soft_thread_step(solver, kScanStep);
}

// Null when the library could not be given the memory it needs.
Instance makeInstance(Scan scan) {
    Instance instance(freecell_solver_user_alloc());
    void* solver = instance.get();
    if (solver == nullptr) {
        return instance;
    }
    tellTheRules(solver);
    if (scan == Scan::everyMove) {
        setMoveOrder(solver, kEveryMoveOrder);
        return instance;
    }
    if (scan == Scan::shared) {
        shareBetweenThreeScans(solver);
        // The last pass that shortens the line found, over the positions the scans came through.
        freecell_solver_user_set_solution_optimization(solver, 1);
        return instance;
    }
    freecell_solver_user_set_solving_method(solver, FCS_METHOD_A_STAR);
    const double* weights = kQuickScanWeights;
    if (scan == Scan::shortLines) {
        setMoveOrder(solver, kShortScanOrder);
        weights = kShortScanWeights;
    }
    for (int index = 0; index < 5; ++index) {
        freecell_solver_user_set_a_star_weight(solver, index, weights[index]);
    }
    sendSafeCardsHomeAtOnce(solver);
    return instance;
}

// The library's move in the notation; false for a kind of move this game does not have.
bool notationOf(const fcs_move_t& move, LibraryMove& out) {
    char source = static_cast<char>(fcs_move_get_src_stack(move));
    char destination = static_cast<char>(fcs_move_get_dest_stack(move));
    out.cards = 1;
    switch (fcs_move_get_type(move)) {
        case FCS_MOVE_TYPE_STACK_TO_STACK:
            out = LibraryMove{columnName(source), columnName(destination),
                              fcs_move_get_num_cards_in_seq(move)};
            return true;
        case FCS_MOVE_TYPE_STACK_TO_FREECELL:
            out.from = columnName(source);
            out.to = freecellName(destination);
            return true;
        case FCS_MOVE_TYPE_FREECELL_TO_STACK:
            out.from = freecellName(source);
            out.to = columnName(destination);
            return true;
        case FCS_MOVE_TYPE_STACK_TO_FOUNDATION:
            out.from = columnName(source);
            out.to = kHomecellsName;
            return true;
        case FCS_MOVE_TYPE_FREECELL_TO_FOUNDATION:
            out.from = freecellName(source);
            out.to = kHomecellsName;
            return true;
        default:
            return false;
    }
}

bool readMoves(void* solver, std::vector<LibraryMove>& moves) {
    moves.clear();
    fcs_move_t move;
    while (freecell_solver_user_get_next_move(solver, &move) == 0) {
        int type = fcs_move_get_type(move);
        if (type == FCS_MOVE_TYPE_CANONIZE || type == FCS_MOVE_TYPE_SEPARATOR || type == FCS_MOVE_TYPE_NULL) {
            continue;
        }
        LibraryMove step;
        if (!notationOf(move, step)) {
            return false;
        }
        moves.push_back(step);
    }
    return true;
}

// Runs the scan in steps, looking at the flag between them. The library stops below the
// iterations asked for only when it keeps as many positions as it may.
Verdict runScan(void* solver, const std::string& board, const SearchBounds& bounds, const std::atomic<bool>& cancelled,
                int64_t& examined) {
    freecell_solver_user_limit_num_states_in_collection_long(solver, bounds.storedStates);
    int64_t limit = examined;
    bool started = false;
    for (;;) {
        if (cancelled.load()) {
            return Verdict::cancelled;
        }
        limit = std::min(limit + bounds.step, bounds.iterations);
        freecell_solver_user_limit_iterations_long(solver, limit - examined);
        int outcome = started ? freecell_solver_user_resume_solution(solver)
                              : freecell_solver_user_solve_board(solver, board.c_str());
        started = true;
        int64_t done = examined + freecell_solver_user_get_num_times_long(solver);
        if (outcome == FCS_STATE_WAS_SOLVED) {
            examined = done;
            return Verdict::solved;
        }
        if (outcome == FCS_STATE_IS_NOT_SOLVEABLE) {
            examined = done;
            return Verdict::lost;
        }
        if (outcome != FCS_STATE_SUSPEND_PROCESS || done < limit || limit >= bounds.iterations) {
            examined = done;
            return Verdict::outOfTime;
        }
    }
}

// The scan run within the bounds, on from the positions examined already; the moves are read
// when it solves the position.
Verdict scanWith(Scan scan, const std::string& board, const SearchBounds& bounds, const std::atomic<bool>& cancelled,
                 std::vector<LibraryMove>& moves, int64_t& examined) {
    if (examined >= bounds.iterations) {
        return Verdict::outOfTime;
    }
    Instance instance = makeInstance(scan);
    if (instance == nullptr) {
        return Verdict::outOfTime;
    }
    Verdict verdict = runScan(instance.get(), board, bounds, cancelled, examined);
    if (verdict == Verdict::solved && !readMoves(instance.get(), moves)) {
        return Verdict::outOfTime;
    }
    return verdict;
}

}  // namespace

Verdict searchWithLibrary(const Position& position, const SearchBounds& bounds, bool shortLines,
                          const std::atomic<bool>& cancelled, std::vector<LibraryMove>& moves, int64_t& examined) {
    moves.clear();
    examined = 0;
    if (cardsHome(position) == kHomecells * 13) {
        return Verdict::solved;
    }
    std::string board = boardText(position);
    if (shortLines) {
        for (Scan scan : {Scan::shortLines, Scan::quickLines}) {
            SearchBounds shortScan = bounds;
            shortScan.iterations = std::min(bounds.iterations, examined + kShortScanIterations);
            Verdict verdict = scanWith(scan, board, shortScan, cancelled, moves, examined);
            if (verdict == Verdict::solved || verdict == Verdict::cancelled) {
                return verdict;
            }
        }
    }
    // These scans carry runs as one move and skip some moves, so their giving up proves
    // nothing: only the scan of every single-card move may say the game is lost.
    Verdict verdict = scanWith(Scan::shared, board, bounds, cancelled, moves, examined);
    if (verdict != Verdict::lost) {
        return verdict;
    }
    return scanWith(Scan::everyMove, board, bounds, cancelled, moves, examined);
}
