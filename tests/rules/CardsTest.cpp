/*
 * Checks how a deck and a shoe order, shuffle, deal and copy their cards, and what they do with
 * counts and positions out of range. Orders are compared as one string of card texts, two
 * characters a card with no separator, so a whole order is checked at once. A refused count shows
 * in the message boxes the headless platform records.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Random.h"
#include "platform/headless/Headless.h"
#include "rules/CardText.h"
#include "rules/PokerDeck.h"
#include "rules/PokerShoe.h"
#include "tests/fakes/FakeView.h"

namespace {

std::string order(PokerShoe& shoe) {
    std::string text;
    for (int32_t k = 0; k < shoe.cards.iSize; ++k) {
        text += cardText(*shoe.cards.iData[k]);
    }
    return text;
}

// Deals face up and moves the shoe's next index. Each result is dereferenced, so the shoe must
// hold at least one card: an empty one deals null.
std::string deal(PokerShoe& shoe, int32_t cards) {
    std::string text;
    for (int32_t k = 0; k < cards; ++k) {
        text += cardText(*shoe.dealCard(1, 0));
    }
    return text;
}

const char* const kUnshuffled =
    "AC2C3C4C5C6C7C8C9CTCJCQCKC"
    "AS2S3S4S5S6S7S8S9STSJSQSKS"
    "AH2H3H4H5H6H7H8H9HTHJHQHKH"
    "AD2D3D4D5D6D7D8D9DTDJDQDKD";

TEST(Shoe, AFreshShoeDealsAceToKingOfSuitsZeroTwoThreeOne) {
    PokerShoe shoe(1);
    EXPECT_EQ(deal(shoe, 52), kUnshuffled);
    // Past its last card a shoe deals the last card again.
    EXPECT_EQ(cardText(*shoe.dealCard(0, 0)), "KD");
    // The 53rd deal did not move the index on; it stops at the card count.
    EXPECT_EQ(shoe.nextIndex, 52);
}

TEST(Shoe, TheSameSeedGivesTheSameOrderWhateverHappenedBetween) {
    PokerShoe shoe(1);
    shoe.shuffle(12345);
    std::string first = order(shoe);
    // Another shuffle and 30 deals disturb both the order and the next index. The repeat can match
    // because a shuffle starts from a fixed order, not from the one it finds.
    shoe.shuffle(7);
    deal(shoe, 30);
    shoe.shuffle(12345);
    EXPECT_EQ(order(shoe), first);
    EXPECT_NE(first, kUnshuffled);
}

// A deal depends on its number alone: it neither reads nor moves the program's generator.
TEST(Shoe, AShuffleLeavesTheProgramsGeneratorAsItWas) {
    PokerShoe shoe(1);
    shoe.shuffle(12345);
    std::string dealt = order(shoe);
    crt::srand(99);
    int32_t next = crt::rand();
    // Seeding with 99 again should bring back the same next number. A shuffle that drew from or
    // reseeded the generator in between would change it.
    crt::srand(99);
    shoe.shuffle(12345);
    EXPECT_EQ(crt::rand(), next);
    EXPECT_EQ(order(shoe), dealt);
}

TEST(Shoe, DealCardSetsTheFlagsItIsGivenAndClearsTheSelection) {
    PokerShoe shoe(1);
    shoe.cards[0]->selected = 1;
    Card* card = shoe.dealCard(0, 1);
    EXPECT_EQ(card->faceUp, 0);
    EXPECT_EQ(card->spareFlag, 1);
    EXPECT_EQ(card->selected, 0);
}

TEST(Shoe, ItsDeckCountIsReportedOutsideOneToEight) {
    PokerShoe none(0);
    PokerShoe nine(9);
    EXPECT_EQ(headless::messageBoxTexts(),
              (std::vector<std::string>{"in PokerShoe Constructor: \nNumber of decks is 0. \nMust be >= 1",
                                        "in PokerShoe Constructor: \nNumber of decks is 9. \nMust be <= 8"}));
    // Both shoes are still built: zero decks leave one with nothing to deal, and nine are cut to
    // eight, 416 cards.
    EXPECT_EQ(none.dealCard(1, 0), nullptr);
    EXPECT_EQ(nine.cards.iSize, 8 * 52);
    PokerShoe two(2);
    EXPECT_EQ(order(two), std::string(kUnshuffled) + kUnshuffled);
}

TEST(Deck, CardAtAndDealCardGiveNullOutsideTheDeck) {
    PokerDeck deck;
    EXPECT_EQ(deck.cardAt(-1), nullptr);
    EXPECT_EQ(deck.cardAt(52), nullptr);
    EXPECT_EQ(cardText(*deck.cardAt(51)), "KD");
    for (int32_t k = 0; k < 52; ++k) {
        ASSERT_NE(deck.dealCard(1, 0), nullptr);
    }
    EXPECT_EQ(deck.dealCard(1, 0), nullptr);
}

TEST(Deck, RemoveAndAddCardKeepBothLists) {
    PokerDeck deck;
    EXPECT_TRUE(deck.removeCard(*deck.cardAt(0)));
    EXPECT_EQ(deck.orderList.iSize, 51);
    EXPECT_EQ(deck.ownedList.iSize, 51);
    EXPECT_EQ(cardText(*deck.cardAt(0)), "2C");
    // A card the deck does not hold changes nothing.
    EXPECT_FALSE(deck.removeCard(Card(0, 0, 1)));
    EXPECT_EQ(deck.orderList.iSize, 51);
    deck.addCard(Card(kJokerRank, 0, 1));
    EXPECT_EQ(cardText(*deck.cardAt(51)), "JK");
    EXPECT_EQ(deck.ownedList.iSize, 52);
}

TEST(Deck, ACopyHasCardsOfItsOwn) {
    PokerDeck deck;
    deck.shuffle(3);
    deck.dealCard(1, 0);
    PokerDeck copy;
    copy = deck;
    EXPECT_EQ(copy.nextIndex, 1);
    for (int32_t k = 0; k < 52; ++k) {
        // Different pointers with equal texts: the copy took the order but shares no card, so
        // dealing from one cannot change the other's flags.
        EXPECT_NE(copy.cardAt(k), deck.cardAt(k));
        EXPECT_EQ(cardText(*copy.cardAt(k)), cardText(*deck.cardAt(k)));
    }
}

TEST(Deck, AShortDeckShufflesWithinItsCards) {
    // With fewer than ten cards the cut could fall outside the deck; it never reaches past it.
    for (int32_t keep : {0, 1, 2, 5, 9}) {
        PokerDeck deck;
        // Removing from the end leaves the lowest clubs, so keeping 5 leaves AC to 5C.
        while (deck.orderList.iSize > keep) {
            deck.removeCard(*deck.cardAt(deck.orderList.iSize - 1));
        }
        deck.shuffle(77);
        std::string cards;
        for (int32_t k = 0; k < keep; ++k) {
            cards += cardText(*deck.cardAt(k));
        }
        // The length and the searches together prove that no card was lost or doubled: 5 cards
        // give 10 characters, and each of the five must be found in them.
        EXPECT_EQ(cards.size(), 2u * static_cast<size_t>(keep));
        for (int32_t k = 0; k < keep; ++k) {
            EXPECT_NE(cards.find(cardText(Card(k, 0, 1))), std::string::npos) << keep;
        }
    }
}

TEST(Deck, AJokerCountOutsideZeroToTwoIsReported) {
    PokerDeck deck;
    deck.initialCards(3);
    EXPECT_EQ(headless::messageBoxTexts(),
              (std::vector<std::string>{"in PokerDeck initialCards: Number of jokers is 3. Must be 0, 1, or 2"}));
    deck.initialCards(1);
    EXPECT_EQ(deck.orderList.iSize, 53);
    EXPECT_EQ(cardText(*deck.cardAt(52)), "JK");
}

TEST(Card, OppositeColourPairsSuitsZeroAndTwoAgainstOneAndThree) {
    for (int32_t a = 0; a < 4; ++a) {
        for (int32_t b = 0; b < 4; ++b) {
            // The parity of the suit is its colour: clubs 0 and spades 2 against diamonds 1 and
            // hearts 3.
            bool expected = (a % 2) != (b % 2);
            EXPECT_EQ(oppositeColour(BasicCard(0, a, 1), BasicCard(0, b, 1)), expected) << a << b;
        }
    }
}

}  // namespace
