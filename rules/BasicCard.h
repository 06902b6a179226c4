#pragma once

#include <cstdint>

constexpr int32_t kJokerRank = 14;

// A card's values: rank 0 (ace) to 12 (king) or 14 (joker), suit 0 to 3.
class BasicCard {
public:
    BasicCard() = default;
    BasicCard(int32_t rank, int32_t suit, uint8_t faceUp) : rank(rank), suit(suit), faceUp(faceUp) {}
    virtual ~BasicCard() = default;

    int32_t rank = 0;
    int32_t suit = 0;
    uint8_t faceUp = 1;
    uint8_t spareFlag = 0;
    uint8_t selected = 0;
};

// Suits 0 and 2 are one colour, suits 1 and 3 the other.
inline bool isRedSuit(int32_t suit) {
    return suit == 1 || suit == 3;
}

inline bool oppositeColour(const BasicCard& a, const BasicCard& b) {
    return isRedSuit(a.suit) != isRedSuit(b.suit);
}
