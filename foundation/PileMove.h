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

// The three kinds of pile the notation names, and none for a letter that names no pile.
enum class PileKind { column, freecell, homecells, none };

constexpr int kNamedColumns = 8;
constexpr int kNamedFreecells = 4;
constexpr char kHomecellsName = 'h';

constexpr PileKind pileKindOf(char pile) {
    if (pile >= '1' && pile < '1' + kNamedColumns) {
        return PileKind::column;
    }
    if (pile >= 'a' && pile < 'a' + kNamedFreecells) {
        return PileKind::freecell;
    }
    return pile == kHomecellsName ? PileKind::homecells : PileKind::none;
}

constexpr bool isColumnName(char pile) {
    return pileKindOf(pile) == PileKind::column;
}

constexpr bool isFreecellName(char pile) {
    return pileKindOf(pile) == PileKind::freecell;
}

// Whether the letter names a pile.
constexpr bool isPileName(char pile) {
    return pileKindOf(pile) != PileKind::none;
}

// Where the pile lies among those of its kind: a column 0 to 7, a freecell 0 to 3; the
// homecells are one pile, 0; -1 for a letter that names no pile.
constexpr int pileIndexOf(char pile) {
    switch (pileKindOf(pile)) {
        case PileKind::column:
            return pile - '1';
        case PileKind::freecell:
            return pile - 'a';
        case PileKind::homecells:
            return 0;
        case PileKind::none:
            break;
    }
    return -1;
}

// The name of column 0 to 7, of freecell 0 to 3, or of the homecells.
constexpr char pileName(PileKind kind, int index) {
    switch (kind) {
        case PileKind::column:
            return static_cast<char>('1' + index);
        case PileKind::freecell:
            return static_cast<char>('a' + index);
        case PileKind::homecells:
            return kHomecellsName;
        case PileKind::none:
            break;
    }
    return 0;
}

constexpr char columnName(int column) {
    return pileName(PileKind::column, column);
}

constexpr char freecellName(int freecell) {
    return pileName(PileKind::freecell, freecell);
}

// Reads a move of two pile names that could be made, such as "3a" or "35": a card leaves a
// column or a freecell for another pile. False for anything else.
constexpr bool readPileMove(std::string_view text, PileMove& move) {
    if (text.size() != 2 || !isPileName(text[0]) || !isPileName(text[1]) || text[0] == kHomecellsName || text[0] == text[1] ||
        (isFreecellName(text[0]) && isFreecellName(text[1]))) {
        return false;
    }
    move = PileMove{text[0], text[1]};
    return true;
}
