#include "rules/Shuffle.h"

#include "foundation/GVector.h"

namespace {

constexpr int32_t kPasses = 21;

// The handheld's C runtime generator, seeded by the game number: a deal depends on the number
// alone, on every machine, and leaves the program's own generator as it was.
class DealGenerator {
public:
    explicit DealGenerator(uint32_t seed) : state_(seed) {}

    // 0 to 32767.
    int32_t next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int32_t>((state_ >> 16) & 0x7FFF);
    }

private:
    uint32_t state_;
};

void copyCards(Card** to, Card* const* from, int32_t count) {
    for (int32_t k = 0; k < count; ++k) {
        to[k] = from[k];
    }
}

// Between N / 2 - 5 and N / 2 + 4. For fewer than 10 cards that can leave the pile, so it is
// kept inside it; with the game's 52 cards it never needs to be.
int32_t drawCut(DealGenerator& random, int32_t count) {
    int32_t cut = random.next() % 10 + count / 2 - 5;
    if (cut < 0) {
        return 0;
    }
    return cut > count ? count : cut;
}

// One or two cards from each half in turn, left half first. Both numbers are drawn in every
// step, even once a half is used up.
void riffle(DealGenerator& random, Card** cards, Card* const* scratch, int32_t count, int32_t cut) {
    int32_t left = 0;
    int32_t right = cut;
    int32_t out = 0;
    while (left < cut || right < count) {
        int32_t a = random.next() % 2 + 1;
        int32_t b = random.next() % 2 + 1;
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
    DealGenerator random(seed);
    for (int32_t pass = 0; pass < kPasses; ++pass) {
        copyCards(scratch.iData, cards, count);
        riffle(random, cards, scratch.iData, count, drawCut(random, count));
        copyCards(scratch.iData, cards, count);
        int32_t cut = drawCut(random, count);
        if (count > 0) {
            cutAt(cards, scratch.iData, count, cut);
        }
    }
}
