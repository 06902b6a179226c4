#pragma once

#include "rules/Deck.h"

// One deck of 52 cards, optionally with jokers.
class PokerDeck : public Deck {
public:
    PokerDeck();
    PokerDeck(const PokerDeck& other);
    PokerDeck& operator=(const PokerDeck& other);
    ~PokerDeck() override = default;

    // Ace to king of suits 0, 2, 3 and 1 in that order, then the jokers.
    void initialCards(int32_t jokers);
};
