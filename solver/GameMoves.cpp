#include "solver/GameMoves.h"

#include <algorithm>
#include <array>

#include "solver/PlainRules.h"

namespace {

// How many library moves a short line of the game's may reach past, and how long it may be.
constexpr size_t kLookAhead = 6;
constexpr int32_t kMostMoves = 3;

// Where each of the library's columns and freecells lies in the game.
struct Places {
    std::array<char, kColumns> columns;
    std::array<char, kFreecells> freecells;
};

Places samePlaces() {
    Places places;
    for (int32_t c = 0; c < kColumns; ++c) {
        places.columns[c] = columnName(c);
    }
    for (int32_t f = 0; f < kFreecells; ++f) {
        places.freecells[f] = freecellName(f);
    }
    return places;
}

char placeOf(const Places& places, char pile) {
    if (isColumnName(pile)) {
        return places.columns[pileIndexOf(pile)];
    }
    return isFreecellName(pile) ? places.freecells[pileIndexOf(pile)] : pile;
}

// Pairs each library pile with a game pile holding the same cards; empty piles are all alike.
template <size_t N, typename Pile>
bool pairPiles(const std::array<Pile, N>& game, const std::array<Pile, N>& library, std::array<char, N>& places,
               PileKind kind, bool (*isEmpty)(const Pile&)) {
    std::array<bool, N> taken{};
    for (bool empties : {false, true}) {
        for (size_t l = 0; l < N; ++l) {
            if (isEmpty(library[l]) != empties) {
                continue;
            }
            size_t g = 0;
            while (g < N && (taken[g] || game[g] != library[l])) {
                ++g;
            }
            if (g == N) {
                return false;
            }
            taken[g] = true;
            places[l] = pileName(kind, static_cast<int>(g));
        }
    }
    return true;
}

bool columnIsEmpty(const std::vector<PlainCard>& column) {
    return column.empty();
}

bool freecellIsEmpty(const PlainCard& card) {
    return !card.isCard();
}

bool isHomeIn(const Position& position, PlainCard card) {
    return homeRankOf(position, card.suit) >= card.rank;
}

// The library's position with the cards the game has sent home already left out.
Position withoutCardsHomeIn(const Position& library, const Position& game) {
    Position left = library;
    for (std::vector<PlainCard>& column : left.columns) {
        std::erase_if(column, [&](PlainCard card) { return isHomeIn(game, card); });
    }
    for (PlainCard& card : left.freecells) {
        card = card.isCard() && isHomeIn(game, card) ? PlainCard{} : card;
    }
    return left;
}

// Whether the game holds the library's cards, each run in the same order, but for those the
// game has sent home sooner; where, if so.
bool holdsSameCards(const Position& game, const Position& library, Places& places) {
    for (int32_t suit = 0; suit < 4; ++suit) {
        if (homeRankOf(game, suit) < homeRankOf(library, suit)) {
            return false;
        }
    }
    Position left = withoutCardsHomeIn(library, game);
    Places found;
    if (!pairPiles(game.columns, left.columns, found.columns, PileKind::column, columnIsEmpty) ||
        !pairPiles(game.freecells, left.freecells, found.freecells, PileKind::freecell, freecellIsEmpty)) {
        return false;
    }
    places = found;
    return true;
}

// The library's move carried out as it means it: a run of exactly its number of cards.
bool carryExactly(Position& position, const LibraryMove& move) {
    if (!isColumnName(move.from) || !isColumnName(move.to)) {
        return playMove(position, PileMove{move.from, move.to});
    }
    std::vector<PlainCard>& from = position.columns[pileIndexOf(move.from)];
    std::vector<PlainCard>& to = position.columns[pileIndexOf(move.to)];
    if (move.cards < 1 || move.cards > static_cast<int32_t>(from.size()) || move.from == move.to) {
        return false;
    }
    to.insert(to.end(), from.end() - move.cards, from.end());
    from.resize(from.size() - move.cards);
    return true;
}

std::vector<char> emptyFreecells(const Position& position) {
    std::vector<char> empty;
    for (int32_t f = 0; f < kFreecells; ++f) {
        if (!position.freecells[f].isCard()) {
            empty.push_back(freecellName(f));
        }
    }
    return empty;
}

std::vector<char> emptyColumns(const Position& position) {
    std::vector<char> empty;
    for (int32_t c = 0; c < kColumns; ++c) {
        if (position.columns[c].empty()) {
            empty.push_back(columnName(c));
        }
    }
    return empty;
}

// The ways the game may carry out one library move (in the game's piles): at once; a run
// parked card by card in the freecells and put down from the last one in; a run in two parts
// through another empty column.
std::vector<std::vector<PileMove>> waysToMake(const Position& position, PileMove move, int32_t cards) {
    std::vector<std::vector<PileMove>> ways = {{move}};
    if (!isColumnName(move.from) || !isColumnName(move.to)) {
        return ways;
    }
    std::vector<char> cells = emptyFreecells(position);
    if (cards <= static_cast<int32_t>(cells.size())) {
        std::vector<PileMove> parked;
        for (int32_t k = 0; k < cards; ++k) {
            parked.push_back(PileMove{move.from, cells[k]});
        }
        for (int32_t k = cards - 1; k >= 0; --k) {
            parked.push_back(PileMove{cells[k], move.to});
        }
        ways.push_back(parked);
    }
    for (char column : emptyColumns(position)) {
        if (cards > 1 && column != move.to) {
            ways.push_back({PileMove{move.from, column}, PileMove{move.from, move.to}, PileMove{column, move.to}});
        }
    }
    return ways;
}

// Each move as the game makes it, and with autoplay on what autoplay sends home after it.
bool playAll(Position& position, const std::vector<PileMove>& moves, bool autoplay) {
    for (const PileMove& move : moves) {
        if (!playMove(position, move)) {
            return false;
        }
        if (autoplay) {
            sendSafeCardsHome(position);
        }
    }
    return true;
}

// Where a search for a short line of the game's stands.
struct Step {
    Position position;
    std::vector<PileMove> moves;
};

// The moves worth trying: from and to the piles the next library moves use, to an empty
// freecell or column, and home.
std::vector<PileMove> movesToTry(const Position& position, const std::vector<char>& piles) {
    std::vector<char> to = piles;
    std::vector<char> cells = emptyFreecells(position);
    if (!cells.empty()) {
        to.push_back(cells.front());
    }
    for (char column : emptyColumns(position)) {
        to.push_back(column);
    }
    to.push_back(kHomecellsName);
    std::vector<PileMove> moves;
    for (char from : piles) {
        for (char onto : to) {
            if (from != onto && from != kHomecellsName && std::find(moves.begin(), moves.end(), PileMove{from, onto}) == moves.end()) {
                moves.push_back(PileMove{from, onto});
            }
        }
    }
    return moves;
}

struct Follower {
    const std::vector<LibraryMove>& library;
    bool autoplay;
    std::vector<Position> along;  // the library's positions, before each move and after the last
    Places places = samePlaces();
    size_t at = 0;

    // The cards the library's next move carries that the game still has on the board.
    int32_t cardsLeftToMove(const Position& position) const {
        const LibraryMove& move = library[at];
        const Position& before = along[at];
        std::vector<PlainCard> cards = {cardOnPile(before, move.from)};
        if (isColumnName(move.from) && isColumnName(move.to)) {
            const std::vector<PlainCard>& column = before.columns[pileIndexOf(move.from)];
            cards.assign(column.end() - std::min<size_t>(static_cast<size_t>(move.cards), column.size()), column.end());
        }
        int32_t left = 0;
        for (PlainCard card : cards) {
            left += card.isCard() && !isHomeIn(position, card) ? 1 : 0;
        }
        return left;
    }

    PileMove inGame(const LibraryMove& move) const {
        return PileMove{placeOf(places, move.from), placeOf(places, move.to)};
    }

    // The game's moves that make the next library move, or reach a position further on.
    bool nextMoves(const Position& position, std::vector<PileMove>& moves) {
        int32_t cards = cardsLeftToMove(position);
        if (cards == 0) {
            moves.clear();
            ++at;
            return true;
        }
        for (const std::vector<PileMove>& way : waysToMake(position, inGame(library[at]), cards)) {
            Position tried = position;
            if (playAll(tried, way, autoplay) && holdsSameCards(tried, along[at + 1], places)) {
                moves = way;
                ++at;
                return true;
            }
        }
        return searchAhead(position, moves);
    }

    // The furthest library position within reach of the fewest game moves.
    bool searchAhead(const Position& position, std::vector<PileMove>& moves) {
        size_t last = std::min(at + kLookAhead, library.size());
        std::vector<char> piles;
        for (size_t k = at; k < last; ++k) {
            for (char pile : {placeOf(places, library[k].from), placeOf(places, library[k].to)}) {
                if (pile != kHomecellsName && std::find(piles.begin(), piles.end(), pile) == piles.end()) {
                    piles.push_back(pile);
                }
            }
        }
        std::vector<Step> steps = {Step{position, {}}};
        for (int32_t length = 1; length <= kMostMoves; ++length) {
            std::vector<Step> next;
            size_t best = at;
            for (const Step& step : steps) {
                for (const PileMove& tried : movesToTry(step.position, piles)) {
                    Step taken = step;
                    if (!playAll(taken.position, {tried}, autoplay)) {
                        continue;
                    }
                    taken.moves.push_back(tried);
                    for (size_t k = last; k > best; --k) {
                        Places found;
                        if (holdsSameCards(taken.position, along[k], found)) {
                            best = k;
                            places = found;
                            moves = taken.moves;
                        }
                    }
                    next.push_back(std::move(taken));
                }
            }
            if (best > at) {
                at = best;
                return true;
            }
            steps = std::move(next);
        }
        return false;
    }
};

}  // namespace

Following followLibraryMoves(Position& position, const std::vector<LibraryMove>& library, bool autoplay,
                             std::vector<PileMove>& line) {
    Follower follower{library, autoplay, {position}};
    for (const LibraryMove& move : library) {
        Position next = follower.along.back();
        if (!carryExactly(next, move)) {
            return Following::stuck;
        }
        follower.along.push_back(next);
    }
    while (follower.at < library.size()) {
        std::vector<PileMove> moves;
        if (!follower.nextMoves(position, moves)) {
            return Following::parted;
        }
        playAll(position, moves, autoplay);
        line.insert(line.end(), moves.begin(), moves.end());
    }
    return cardsHome(position) == kHomecells * 13 ? Following::won : Following::stuck;
}
