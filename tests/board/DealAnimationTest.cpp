#include "board/DealAnimation.h"
#include "rules/Card.h"
#include "tests/board/BoardFixture.h"
#include "tests/board/PresentedFrames.h"

namespace {

const Point kDeck(5, 276);

class DealAnimation : public BoardTest {
protected:
    // Card k of the deal lies in column k mod 8 at index k / 8; no column holds more than 7
    // cards, so they lie 16 apart.
    static Point placeOf(int32_t k) { return Point(5 + 29 * (k % 8), 101 + 16 * (k / 8)); }
    Card& dealt(int32_t k) { return *game().columns[k % 8][k / 8]; }

    void dealUpTo(int32_t k) {
        while (dealCounter() < k) {
            drawDealStep(game(), GetScreenSurface());
        }
    }

    static uint16_t at(const uint16_t* screen, int32_t x, int32_t y) { return screen[y * kScreenWidth + x]; }

    // The face's border at the top, its rank glyph and its suit glyph at the top left tell the
    // card.
    void expectFaceAt(const uint16_t* screen, const Card& card, Point place, const std::string& what) {
        static const int32_t suitRows[4] = {13, 14, 14, 13};
        int32_t column = card.suit % 2;
        EXPECT_EQ(at(screen, place.x + 12, place.y), themeColourOf(5, kFaceBorder)) << what;
        EXPECT_EQ(at(screen, place.x + 2, place.y + 2), glyphColour(column, card.rank)) << what;
        EXPECT_EQ(at(screen, place.x + 2 + kCellWidth, place.y + 2), glyphColour(column, suitRows[card.suit])) << what;
    }

    // The theme's back inside its outline, and the board all round it: at the middle of each
    // side, a point of the outline, the one inside it and the one outside.
    void expectDeck(const uint16_t* screen) {
        struct Side {
            int32_t x, y, outX, outY;
        };
        for (Side side : {Side{0, 20, -1, 0}, Side{25, 20, 1, 0}, Side{12, 0, 0, -1}, Side{12, 38, 0, 1}}) {
            int32_t x = kDeck.x + side.x;
            int32_t y = kDeck.y + side.y;
            std::string what = "deck at " + std::to_string(side.x) + "," + std::to_string(side.y);
            EXPECT_EQ(at(screen, x, y), themeColourOf(5, kBackOutline)) << what;
            EXPECT_EQ(at(screen, x - side.outX, y - side.outY), backPicture(5)) << what;
            EXPECT_EQ(at(screen, x + side.outX, y + side.outY), boardTilePixel(x + side.outX, y + side.outY)) << what;
        }
    }
};

TEST_F(DealAnimation, EachShownCardLiesInItsColumnAndTheDeckShowsItsBack) {
    settings().animationSpeed = 10;
    game().newGame(true);
    dealUpTo(20);
    // Without flights a step's own card shows from the next step on: 19 cards so far.
    for (int32_t k = 0; k < 19; ++k) {
        expectFaceAt(backBuffer(), dealt(k), placeOf(k), "card " + std::to_string(k));
    }
    // Card 19 is not shown yet: where it goes, card 11 lies uncovered.
    EXPECT_EQ(pixel(placeOf(19).x + 2, placeOf(19).y + 2), 0xFFFF);
    expectDeck(backBuffer());
}

TEST_F(DealAnimation, ACardFliesFromTheDeckToItsPlace) {
    settings().animationSpeed = 10;
    game().newGame(true);
    for (int32_t k : {9, 23, 51}) {
        dealUpTo(k);
        settings().animationSpeed = 0;  // 3 frames a dealt card: 4 pictures
        PresentedFrames presented;
        drawDealStep(game(), GetScreenSurface());
        settings().animationSpeed = 10;
        const auto& frames = presented.frames();
        ASSERT_EQ(frames.size(), 4u) << k;
        std::string what = "card " + std::to_string(k);
        expectFaceAt(frames.front().data(), dealt(k), kDeck, what + " leaving");
        expectFaceAt(frames.back().data(), dealt(k), placeOf(k), what + " arrived");
        expectDeck(frames.back().data());
    }
}

}  // namespace
