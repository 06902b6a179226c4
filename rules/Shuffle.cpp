#include "rules/Shuffle.h"

#include "foundation/GVector.h"
#include "platform/Random.h"

namespace {

constexpr int32_t kPasses = 21;

void copyCards(Card** to, Card* const* from, int32_t count) {
    for (int32_t k = 0; k < count; ++k) {
        to[k] = from[k];
    }
}

// Between N / 2 - 5 and N / 2 + 4. For fewer than 10 cards that can leave the pile, so it is
// kept inside it; with the game's 52 cards it never needs to be.
int32_t drawCut(int32_t count) {
    int32_t cut = crt::rand() % 10 + count / 2 - 5;
    if (cut < 0) {
        return 0;
    }
    return cut > count ? count : cut;
}

// One or two cards from each half in turn, left half first. Both numbers are drawn in every
// step, even once a half is used up.
void riffle(Card** cards, Card* const* scratch, int32_t count, int32_t cut) {
    int32_t left = 0;
    int32_t right = cut;
    int32_t out = 0;
    while (left < cut || right < count) {
        int32_t a = crt::rand() % 2 + 1;
        int32_t b = crt::rand() % 2 + 1;
        for (int32_t k = 0; k < a && left < cut; ++k) {
            cards[out++] = scratch[left++];
        }
        for (int32_t k = 0; k < b && right < count; ++k) {
            cards[out++] = scratch[right++];
        }
    }
}

// The card at the cut comes to the top of the dealing order.
void cutAt(Card** cards, Card* const* scratch, int32_t count, int32_t cut) {
    for (int32_t i = 0; i < count; ++i) {
        cards[i] = scratch[(cut + i) % count];
    }
}

}  // namespace

void shuffleCards(Card** cards, int32_t count, uint32_t seed) {
    if (count < 0 || (count > 0 && cards == nullptr)) {
        return;
    }
    // The scratch copy lives for one shuffle only.
    GVector<Card*> scratch(count);
    if (count > 0 && scratch.iData == nullptr) {
        return;  // reported by the vector
    }
    crt::srand(seed);
    for (int32_t pass = 0; pass < kPasses; ++pass) {
        copyCards(scratch.iData, cards, count);
        riffle(cards, scratch.iData, count, drawCut(count));
        copyCards(scratch.iData, cards, count);
        int32_t cut = drawCut(count);
        if (count > 0) {
            cutAt(cards, scratch.iData, count, cut);
        }
    }
}
