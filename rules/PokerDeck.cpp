#include "rules/PokerDeck.h"

#include "foundation/ErrorBox.h"

namespace {

constexpr int32_t kSuitOrder[4] = {0, 2, 3, 1};
constexpr int32_t kMostJokers = 2;

void append(Deck& deck, Card* card) {
    deck.ownedList[deck.ownedList.iSize] = card;
    deck.orderList[deck.orderList.iSize] = card;
}

}  // namespace

PokerDeck::PokerDeck() {
    initialCards(0);
}

PokerDeck::PokerDeck(const PokerDeck& other) : Deck() {
    *this = other;
}

// A deep copy: new cards with the values of the other deck's order.
PokerDeck& PokerDeck::operator=(const PokerDeck& other) {
    if (&other == this) {
        return *this;
    }
    destroyOwnedCards();
    for (int32_t k = 0; k < other.orderList.iSize; ++k) {
        append(*this, new Card(*other.orderList.iData[k]));
    }
    nextIndex = other.nextIndex;
    return *this;
}

void PokerDeck::initialCards(int32_t jokers) {
    if (jokers < 0 || jokers > kMostJokers) {
        ErrorBoxFormat("in PokerDeck initialCards: Number of jokers is %d. Must be 0, 1, or 2", jokers);
        // The deck then holds as many jokers as it can: none, or two.
        jokers = jokers < 0 ? 0 : kMostJokers;
    }
    destroyOwnedCards();
    ownedList = GVector<Card*>(jokers + 52);
    orderList = GVector<Card*>(jokers + 52);
    for (int32_t suit : kSuitOrder) {
        for (int32_t rank = 0; rank <= 12; ++rank) {
            append(*this, new Card(rank, suit, 1));
        }
    }
    for (int32_t k = 0; k < jokers; ++k) {
        append(*this, new Card(kJokerRank, 0, 1));
    }
}
