/*
 * Checks how many pictures card moves and the opening deal present, what they leave on the screen,
 * and how the undo hint and the splash follow settings and time. The headless display counts
 * presented frames and its clock can be set, so frame counts and time limits are exact. Speed 10
 * gives no flights, which lets the deal be stepped by drawDealStep alone, while at lower speeds
 * animateCardMove has presented its pictures by the time it returns.
 */
#include "board/BoardView.h"
#include "board/CardFlight.h"
#include "board/DealAnimation.h"
#include "panels/Splash.h"
#include "platform/Clock.h"
#include "platform/headless/Headless.h"
#include "rules/Card.h"
#include "tests/board/BoardFixture.h"

namespace {

class CardFlight : public BoardTest {};

TEST_F(CardFlight, TheSpeedGivesTheNumberOfFrames) {
    // Up to speed 5 the count is 18 - 2 * speed, then it falls by one to 4 at speed 9; from 10 on,
    // and below 0, there is no flight.
    const int32_t frames[] = {18, 16, 14, 12, 10, 8, 7, 6, 5, 4, 0, 0};
    for (int32_t speed = 0; speed <= 11; ++speed) {
        settings().animationSpeed = speed;
        EXPECT_EQ(animationFrames(), frames[speed]) << speed;
    }
    settings().animationSpeed = -1;
    EXPECT_EQ(animationFrames(), 0);
}

TEST_F(CardFlight, AFlightShowsEveryPositionFromStartToEndAtSixteenMillisecondsEach) {
    settings().animationSpeed = 0;
    Card card(0, 3, 1);
    fillScreen(0x1111);
    uint32_t start = GetTickCount();
    animateCardMove(&card, Point(5, 213), Point(134, 57), 18);
    // Positions 0 to 18 are shown, both ends included, which makes 19 pictures for 18 steps.
    EXPECT_EQ(headless::presentCount(), 19);
    EXPECT_GE(GetTickCount() - start, 19u * 16u);
    // The card stays drawn where it arrived; its start is put back as it was.
    EXPECT_EQ(pixel(134 + 12, 57), themeColourOf(5, kFaceBorder));
    EXPECT_EQ(pixel(5 + 12, 213), 0x1111);
    EXPECT_EQ(pixel(134 + 26, 57 + 20), 0x1111);  // the spare column is transparent
}

TEST_F(CardFlight, NoFlightAtTheFastestSpeedOrWithoutACard) {
    // Speed 10 overrides the 18 frames passed in; the null card is tried at speed 4, where a real
    // card would fly.
    settings().animationSpeed = 10;
    Card card(0, 3, 1);
    animateCardMove(&card, Point(5, 213), Point(134, 57), 18);
    settings().animationSpeed = 4;
    animateCardMove(nullptr, Point(5, 213), Point(134, 57), 10);
    EXPECT_EQ(headless::presentCount(), 0);
}

TEST_F(CardFlight, ASpriteTouchingTheBottomEdgeIsNotDrawn) {
    settings().animationSpeed = 9;
    Card card(0, 3, 1);
    fillScreen(0x1111);
    animateCardMove(&card, Point(100, 200), Point(100, 281), 4);
    // The end at y 281 is not drawn but is still presented, so 4 steps give 5 pictures.
    EXPECT_EQ(headless::presentCount(), 5);
    EXPECT_EQ(pixel(112, 319), 0x1111);  // where its bottom edge would lie at the end
    // The last position it could be drawn at, y = 260 (f = 3 / 4), stays as it was left.
    EXPECT_EQ(pixel(112, 260), themeColourOf(5, kFaceBorder));
}

TEST_F(CardFlight, TheDealShowsOneCardPerFrameEvenWithoutFlights) {
    settings().animationSpeed = 10;
    game().newGame(true);
    EXPECT_EQ(settings().state, AppState::dealing);
    EXPECT_EQ(dealCounter(), 1);
    // newGame has already dealt the first card, so 51 steps bring the counter to 52; the extra
    // step below must leave it there.
    for (int32_t frame = 1; frame < 52; ++frame) {
        ASSERT_FALSE(dealFinished());
        drawDealStep(game(), GetScreenSurface());
    }
    EXPECT_EQ(dealCounter(), 52);
    EXPECT_TRUE(dealFinished());
    drawDealStep(game(), GetScreenSurface());
    EXPECT_EQ(dealCounter(), 52);
}

TEST_F(CardFlight, EachDealtCardFliesAQuarterOfAMovesFrames) {
    settings().animationSpeed = 0;  // 18 frames a move: 18 / 8 + 1 = 3 for a dealt card
    game().newGame(true);
    EXPECT_EQ(headless::presentCount(), 4);
}

TEST_F(CardFlight, TheUndoHintShowsUntilTheFirstMove) {
    auto hintPixels = [&] {
        int32_t count = 0;
        for (int32_t y = 252; y < 290; ++y) {
            for (int32_t x = 0; x < 240; ++x) {
                count += pixel(x, y) == 0xFF34 ? 1 : 0;
            }
        }
        return count;
    };
    settings().showUndoHint = 1;
    BoardView().drawBoardInPlay(GetScreenSurface());
    // A threshold rather than an exact count keeps the check independent of the glyph shapes.
    EXPECT_GT(hintPixels(), 100);
    settings().showUndoHint = 0;
    BoardView().drawBoardInPlay(GetScreenSurface());
    EXPECT_EQ(hintPixels(), 0);
}

TEST_F(CardFlight, TheSplashEndsInTheFirstFrameAfterTwoSeconds) {
    settings().state = AppState::splash;
    game().startTime = GetTickCount();
    headless::setTickCount(game().startTime + 2000);
    // The limit must be exceeded, not just reached: exactly 2000 ms is still too early.
    EXPECT_FALSE(splashTimeIsUp(game()));
    headless::setTickCount(game().startTime + 2001);
    EXPECT_TRUE(splashTimeIsUp(game()));
}

}  // namespace
