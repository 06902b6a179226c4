#pragma once

#include <cstdint>

#include "foundation/GVector.h"
#include "rules/PokerDeck.h"

// One to eight decks dealt as a single pile. The decks own the cards; the shoe's list only
// refers to them.
class PokerShoe {
public:
    explicit PokerShoe(int32_t numberOfDecks);
    PokerShoe(const PokerShoe&) = delete;
    PokerShoe& operator=(const PokerShoe&) = delete;
    virtual ~PokerShoe();

    // Back to the decks' creation order, then shuffled; dealing starts again from the top.
    void shuffle(uint32_t seed);

    // The next card; once all are dealt, the last card again.
    Card* dealCard(uint8_t faceUp, uint8_t spareFlag);

    GVector<PokerDeck*> decks{0};
    GVector<Card*> cards{0};
    int32_t nextIndex = 0;
    int32_t numberOfDecks = 0;
};
