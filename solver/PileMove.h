#pragma once

#include <string>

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
