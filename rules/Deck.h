#pragma once

#include <cstdint>

#include "foundation/GVector.h"
#include "rules/Card.h"

// A set of cards it owns, and the order in which it deals them.
class Deck {
public:
    Deck() = default;
    Deck(const Deck&) = delete;
    Deck& operator=(const Deck&) = delete;
    virtual ~Deck();

    // Back to the creation order, then shuffled; dealing starts again from the top.
    virtual void shuffle(uint32_t seed);

    // The next card, face up or down; null once every card has been dealt.
    virtual Card* dealCard(uint8_t faceUp, uint8_t spareFlag);

    // Null outside the order list.
    virtual Card* cardAt(int32_t index);

    // Takes the first card of that rank and suit out of both lists; false when none is owned.
    virtual bool removeCard(Card card);

    // Adds a new card with the given card's values to both lists.
    virtual void addCard(Card card);

    GVector<Card*> orderList{0};
    GVector<Card*> ownedList{0};
    int32_t nextIndex = 0;

protected:
    void destroyOwnedCards();
};
