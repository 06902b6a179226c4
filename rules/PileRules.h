#pragma once

#include <cstdint>

#include "rules/BasicCard.h"

// The rules of where a card may go, written once over any position: the game's board and the
// solver's plain copy both give their piles through a small view of them, so one place decides
// whether a move is legal and how many cards it carries.
//
// A view P gives, with c a column (0 to 7), k a card of it from the bottom (0) up, f a freecell
// and h a homecell (0 to 3):
//   int32_t columnSize(int32_t c) const;
//   CardFace columnCard(int32_t c, int32_t k) const;
//   CardFace freecellCard(int32_t f) const;  // rank -1 when the freecell is empty
//   CardFace homecellTop(int32_t h) const;   // rank -1 when the homecell is empty
// Everything here is inline and allocates nothing: the solver calls it for each position it
// tries.

// A card's rank and suit; rank -1 is no card.
struct CardFace {
    int32_t rank = -1;
    int32_t suit = 0;
};

constexpr int32_t kIllegalRun = -1;

namespace pile_rules {

constexpr int32_t kViewFreecells = 4;
constexpr int32_t kViewHomecells = 4;
constexpr int32_t kViewColumns = 8;
constexpr int32_t kNoDestination = -1;

inline bool opposite(CardFace a, CardFace b) {
    return isRedSuit(a.suit) != isRedSuit(b.suit);
}

// Whether `upper` may lie on `lower` in a column: one rank below it and of the other colour.
inline bool continuesRun(CardFace upper, CardFace lower) {
    return upper.rank == lower.rank - 1 && opposite(upper, lower);
}

template <typename P>
CardFace exposedCard(const P& piles, int32_t column) {
    int32_t size = piles.columnSize(column);
    return size == 0 ? CardFace{} : piles.columnCard(column, size - 1);
}

template <typename P>
bool fitsHomecell(const P& piles, CardFace card, int32_t homecell) {
    CardFace top = piles.homecellTop(homecell);
    return top.rank < 0 ? card.rank == 0 : card.suit == top.suit && card.rank == top.rank + 1;
}

template <typename P>
bool fitsColumn(const P& piles, CardFace card, int32_t column) {
    CardFace top = exposedCard(piles, column);
    return top.rank < 0 || continuesRun(card, top);
}

// The homecell a card can go to: for an ace the first empty one, otherwise the one whose top
// card is of its suit and one rank lower; -1 when there is none.
template <typename P>
int32_t homecellFor(const P& piles, CardFace card) {
    for (int32_t h = 0; h < kViewHomecells; ++h) {
        if (fitsHomecell(piles, card, h)) {
            return h;
        }
    }
    return -1;
}

// Walks the source from its exposed card down. The first card of the run that is one rank
// below the destination's card decides: of the other colour it is the bottom of the moved
// cards, of the same colour the move is illegal. No card fitting means only an empty
// destination takes the run, and then the whole run.
template <typename P>
int32_t runCount(const P& piles, int32_t source, int32_t destination) {
    CardFace onto = exposedCard(piles, destination);
    int32_t n = piles.columnSize(source);
    for (int32_t i = n - 1; i >= 0; --i) {
        CardFace c = piles.columnCard(source, i);
        if (i < n - 1 && !continuesRun(piles.columnCard(source, i + 1), c)) {
            return onto.rank >= 0 ? kIllegalRun : n - i - 1;
        }
        if (onto.rank >= 0 && c.rank == onto.rank - 1) {
            return opposite(c, onto) ? n - i : kIllegalRun;
        }
    }
    return onto.rank >= 0 || n == 0 ? kIllegalRun : n;
}

template <typename P>
int32_t emptyFreecells(const P& piles) {
    int32_t empty = 0;
    for (int32_t f = 0; f < kViewFreecells; ++f) {
        empty += piles.freecellCard(f).rank < 0 ? 1 : 0;
    }
    return empty;
}

template <typename P>
int32_t emptyColumnsOtherThan(const P& piles, int32_t destination) {
    int32_t empty = 0;
    for (int32_t c = 0; c < kViewColumns; ++c) {
        empty += c != destination && piles.columnSize(c) == 0 ? 1 : 0;
    }
    return empty;
}

// (empty freecells + 1) x (empty columns other than the destination + 1).
template <typename P>
int32_t moveCapacity(const P& piles, int32_t destination) {
    return (emptyFreecells(piles) + 1) * (emptyColumnsOtherThan(piles, destination) + 1);
}

// A run longer than the capacity is refused onto a column that holds cards; an empty column
// takes as many of its cards as there is room for.
template <typename P>
bool roomRefuses(const P& piles, int32_t destination, int32_t run, int32_t capacity) {
    return run > capacity && piles.columnSize(destination) != 0;
}

// Every card is home: the game is won.
template <typename P>
bool allCardsHome(const P& piles) {
    for (int32_t h = 0; h < kViewHomecells; ++h) {
        if (piles.homecellTop(h).rank != 12) {
            return false;
        }
    }
    return true;
}

// Whether a card of the suit of at least the rank is home.
template <typename P>
bool homeUpTo(const P& piles, int32_t suit, int32_t rank) {
    for (int32_t h = 0; h < kViewHomecells; ++h) {
        CardFace top = piles.homecellTop(h);
        if (top.rank >= 0 && top.suit == suit && top.rank >= rank) {
            return true;
        }
    }
    return false;
}

// Aces and twos are always safe to send home. Any other card is safe once, for both suits of
// the other colour, a card of at least one rank below it is home.
template <typename P>
bool isSafeHome(const P& piles, CardFace card) {
    if (card.rank <= 1) {
        return true;
    }
    int32_t first = isRedSuit(card.suit) ? 0 : 1;
    return homeUpTo(piles, first, card.rank - 1) && homeUpTo(piles, first + 2, card.rank - 1);
}

}  // namespace pile_rules
