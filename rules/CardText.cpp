/*
 * Looks up one character each for rank and suit.
 */
#include "rules/CardText.h"

std::string cardText(const BasicCard& card) {
    static const char kRanks[] = "A23456789TJQK";
    static const char kSuits[] = "CDSH";
    if (card.rank == kJokerRank) {
        return "JK";
    }
    if (card.rank < 0 || card.rank > 12 || card.suit < 0 || card.suit > 3) {
        return "??";
    }
    return std::string{kRanks[card.rank], kSuits[card.suit]};
}
