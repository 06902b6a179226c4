/*
 * Gathers the cards of several decks into one list, shuffles it by seed and deals from it through
 * nextIndex. The list is refilled from the decks, which must therefore outlive its pointers.
 */
#include "rules/PokerShoe.h"

#include "foundation/ErrorBox.h"
#include "rules/Shuffle.h"

namespace {

constexpr int32_t kMostDecks = 8;

}  // namespace

PokerShoe::PokerShoe(int32_t count) : numberOfDecks(count) {
    if (count < 1) {
        ErrorBoxFormat("in PokerShoe Constructor: \nNumber of decks is %d. \nMust be >= 1", count);
    }
    if (count > kMostDecks) {
        ErrorBoxFormat("in PokerShoe Constructor: \nNumber of decks is %d. \nMust be <= 8", count);
    }
    // Construction goes on, with as many decks as a shoe can hold.
    int32_t built = count < 0 ? 0 : count > kMostDecks ? kMostDecks : count;
    // numberOfDecks keeps the count asked for, so loops go by decks.iSize: asked for 10, it stays
    // 10 while 8 are built.
    decks = GVector<PokerDeck*>(built);
    for (int32_t d = 0; d < built; ++d) {
        decks[d] = new PokerDeck();
    }
    cards = GVector<Card*>(54 * built);
    for (int32_t d = 0; d < decks.iSize; ++d) {
        for (int32_t j = 0; j < decks.iData[d]->orderList.iSize; ++j) {
            cards[cards.iSize] = decks.iData[d]->cardAt(j);
        }
    }
}

PokerShoe::~PokerShoe() {
    for (int32_t d = 0; d < decks.iSize; ++d) {
        delete decks.iData[d];
    }
}

void PokerShoe::shuffle(uint32_t seed) {
    // Refilling in deck order first makes the result depend on the seed, not on the shuffle
    // before.
    int32_t position = 0;
    for (int32_t d = 0; d < decks.iSize; ++d) {
        PokerDeck* deck = decks.iData[d];
        for (int32_t j = 0; j < deck->orderList.iSize; ++j) {
            cards[position++] = deck->cardAt(j);
        }
    }
    cards.setSize(position);
    shuffleCards(cards.iData, cards.iSize, seed);
    nextIndex = 0;
}

Card* PokerShoe::dealCard(uint8_t faceUp, uint8_t spareFlag) {
    if (cards.iSize == 0) {
        return nullptr;
    }
    // nextIndex stops at iSize, which ends the deal loop in GameBoard::newGame; with 52 cards, a
    // 53rd call returns card 51 again.
    Card* card = cards.iData[nextIndex < cards.iSize ? nextIndex++ : cards.iSize - 1];
    card->faceUp = faceUp;
    card->spareFlag = spareFlag;
    card->selected = 0;
    return card;
}
