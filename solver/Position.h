#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/GameBoard.h"

// A card as plain data: rank 0 (ace) to 12 (king), suit 0 to 3 as the game numbers them.
// Rank -1 is no card.
struct PlainCard {
    int8_t rank = -1;
    int8_t suit = 0;

    bool isCard() const { return rank >= 0; }
    bool operator==(const PlainCard&) const = default;
};

// The cards of a game as plain values, so a position can be handed to another thread, copied
// and compared without touching the game: each column from its bottom card to the exposed one,
// the four freecells, and the top card of each homecell.
struct Position {
    std::array<std::vector<PlainCard>, kColumns> columns;
    std::array<PlainCard, kFreecells> freecells;
    std::array<PlainCard, kHomecells> homecells;

    bool operator==(const Position&) const = default;
};

// The game's cards as they lie now.
Position positionOf(GameBoard& game);

int32_t cardsHome(const Position& position);

// The rank of the suit's card on top of its homecell, -1 when none of the suit is home.
int32_t homeRankOf(const Position& position, int32_t suit);
