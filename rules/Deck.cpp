/*
 * Keeps two lists of pointers to the same cards: one owns them in creation order, the other holds
 * the dealing order. A shuffle rewrites the second from the first and rewinds the dealing index,
 * which then moves through it card by card.
 */
#include "rules/Deck.h"

#include "rules/Shuffle.h"

namespace {

// The position of the first card of that rank and suit, or -1.
int32_t findCard(const GVector<Card*>& cards, const Card& card) {
    for (int32_t k = 0; k < cards.iSize; ++k) {
        if (cards.iData[k]->rank == card.rank && cards.iData[k]->suit == card.suit) {
            return k;
        }
    }
    return -1;
}

// Later entries move down by one.
void removeAt(GVector<Card*>& cards, int32_t position) {
    // Removing position 1 of 4 copies entries 2 and 3 down; the last slot, now a duplicate, is
    // then dropped.
    for (int32_t k = position; k + 1 < cards.iSize; ++k) {
        cards.iData[k] = cards.iData[k + 1];
    }
    cards.popBack();
}

}  // namespace

Deck::~Deck() {
    destroyOwnedCards();
}

void Deck::destroyOwnedCards() {
    // Cards are deleted through the owning list alone, since the order list points to the same
    // ones.
    for (int32_t k = 0; k < ownedList.iSize; ++k) {
        delete ownedList.iData[k];
    }
    ownedList.setSize(0);
    orderList.setSize(0);
}

void Deck::shuffle(uint32_t seed) {
    for (int32_t k = 0; k < ownedList.iSize; ++k) {
        // Starting from creation order makes the result depend on the seed and not on earlier
        // shuffles.
        orderList[k] = ownedList.iData[k];
    }
    shuffleCards(orderList.iData, orderList.iSize, seed);
    nextIndex = 0;
}

Card* Deck::dealCard(uint8_t faceUp, uint8_t spareFlag) {
    if (nextIndex < 0 || nextIndex >= orderList.iSize) {
        return nullptr;
    }
    Card* card = orderList.iData[nextIndex++];
    card->faceUp = faceUp;
    card->spareFlag = spareFlag;
    card->selected = 0;
    return card;
}

Card* Deck::cardAt(int32_t index) {
    if (index < 0 || index >= orderList.iSize) {
        return nullptr;
    }
    return orderList.iData[index];
}

bool Deck::removeCard(Card card) {
    int32_t inOrder = findCard(orderList, card);
    if (inOrder >= 0) {
        removeAt(orderList, inOrder);
    }
    int32_t owned = findCard(ownedList, card);
    if (owned < 0) {
        return false;
    }
    delete ownedList.iData[owned];
    removeAt(ownedList, owned);
    return true;
}

void Deck::addCard(Card card) {
    Card* copy = new Card(card);
    // Both lists share the one copy, which is dealt last until the next shuffle.
    ownedList[ownedList.iSize] = copy;
    orderList[orderList.iSize] = copy;
}
