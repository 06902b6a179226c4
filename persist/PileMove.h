#pragma once

#include <string>
#include <string_view>

// A move in the standard notation: the pile a card leaves and the pile it goes to, columns
// '1' to '8', freecells 'a' to 'd', 'h' for the homecells. It stands for a tap on the first
// pile and then one on the second.
struct PileMove {
    char from = 0;
    char to = 0;

    std::string text() const { return std::string{from, to}; }
    bool operator==(const PileMove&) const = default;
};

constexpr bool isColumnName(char pile) {
    return pile >= '1' && pile <= '8';
}

constexpr bool isFreecellName(char pile) {
    return pile >= 'a' && pile <= 'd';
}

// Whether the letter names a pile.
constexpr bool isPileName(char pile) {
    return isColumnName(pile) || isFreecellName(pile) || pile == 'h';
}

// Reads a move of two pile names that could be made, such as "3a" or "35": a card leaves a
// column or a freecell for another pile. False for anything else.
constexpr bool readPileMove(std::string_view text, PileMove& move) {
    if (text.size() != 2 || !isPileName(text[0]) || !isPileName(text[1]) || text[0] == 'h' || text[0] == text[1] ||
        (isFreecellName(text[0]) && isFreecellName(text[1]))) {
        return false;
    }
    move = PileMove{text[0], text[1]};
    return true;
}
