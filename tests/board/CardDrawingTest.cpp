/*
 * Draws single cards into the back buffer with drawCardPicture and compares chosen pixels with the
 * made-up sheets of BoardTest, where a colour tells which picture it came from. The fixture
 * selects theme 5, so theme colours are expected from there unless a test changes the setting. The
 * last two tests replace or remove the card backs sheet and build a CardThemeSet of their own,
 * because the shared one has already been loaded.
 */
#include "board/CardDrawing.h"
#include "board/CardFronts.h"
#include "graphics/SpriteSheet.h"
#include "platform/headless/Headless.h"
#include "rules/Card.h"
#include "tests/board/BoardFixture.h"

namespace {

class CardDrawing : public BoardTest {
protected:
    // Clip edges left at 0 mean no clipping: the card is drawn whole.
    void draw(Card& card, int32_t x, int32_t y, int32_t clipRight = 0, int32_t clipBottom = 0) {
        drawCardPicture(card, GetScreenSurface(), cardThemeSet(), x, y, clipRight, clipBottom);
    }
};

TEST_F(CardDrawing, AFaceHasItsBorderWhiteFaceRankAndSuit) {
    fillScreen(0x1111);
    Card card(3, 1, 1);  // the four of diamonds
    draw(card, 50, 100);
    EXPECT_EQ(cardFronts().cellWidth, kCellWidth);
    EXPECT_EQ(cardFronts().cellHeight, kCellHeight);
    EXPECT_EQ(pixel(60, 100), themeColourOf(5, kFaceBorder));
    // A card drawn at x 50 is 26 pixels wide, so 75 is its right border and 76 the first column
    // left untouched.
    EXPECT_EQ(pixel(75, 120), themeColourOf(5, kFaceBorder));
    EXPECT_EQ(pixel(60, 130), 0xFFFF);
    EXPECT_EQ(pixel(52, 102), glyphColour(1, 3));
    EXPECT_EQ(pixel(52 + kCellWidth, 102), glyphColour(1, 14));
    EXPECT_EQ(pixel(76, 120), 0x1111);
}

TEST_F(CardDrawing, EachSuitTakesItsGlyphColumnAndSymbolRow) {
    struct Case {
        int32_t suit, column, row;
    };
    for (Case c : {Case{0, 0, 13}, Case{1, 1, 14}, Case{2, 0, 14}, Case{3, 1, 13}}) {
        Card card(12, c.suit, 1);
        draw(card, 50, 100);
        EXPECT_EQ(pixel(52, 102), glyphColour(c.column, 12)) << c.suit;
        EXPECT_EQ(pixel(52 + kCellWidth, 102), glyphColour(c.column, c.row)) << c.suit;
    }
}

TEST_F(CardDrawing, ASelectedCardIsBlackWithAHaloAndInvertedGlyphs) {
    fillScreen(0x1111);
    Card card(0, 0, 1);
    card.selected = 1;
    draw(card, 50, 100);
    EXPECT_EQ(pixel(60, 98), themeColourOf(5, kSelectionHalo));
    EXPECT_EQ(pixel(60, 130), 0x0000);
    EXPECT_EQ(pixel(52, 102), invertedColour(glyphColour(0, 0)));
    // Drawing the card again in the same place must cover the black face completely.
    card.selected = 0;
    draw(card, 50, 100);
    EXPECT_EQ(pixel(60, 130), 0xFFFF);
}

TEST_F(CardDrawing, ABackShowsTheThemesPictureInsideItsOutline) {
    fillScreen(0x1111);
    Card card(5, 2, 0);
    // The theme is looked up when the card is drawn, so changing the setting is enough.
    settings().cardTheme = 2;
    draw(card, 50, 100);
    EXPECT_EQ(pixel(60, 100), themeColourOf(2, kBackOutline));
    EXPECT_EQ(pixel(55, 105), backPicture(2));
    EXPECT_EQ(pixel(70, 133), backPicture(2));
    EXPECT_EQ(pixel(76, 120), 0x1111);
}

TEST_F(CardDrawing, AClippedFaceEndsAboveItsClip) {
    fillScreen(0x1111);
    Card card(9, 3, 1);
    // From y 283 the clip leaves rows up to 304, and the bottom border moves up to that row. The
    // right clip cuts nothing, since the card ends at x 233.
    draw(card, 208, 283, 240, 305);
    EXPECT_EQ(pixel(220, 304), themeColourOf(5, kFaceBorder));
    EXPECT_EQ(pixel(220, 305), 0x1111);
    EXPECT_EQ(pixel(233, 300), themeColourOf(5, kFaceBorder));
}

TEST_F(CardDrawing, ThemesComeFromTheSheetsWidthAndNamesStayTerminated) {
    EXPECT_EQ(cardThemeSet().themeCount(), 6);
    EXPECT_STREQ(cardThemeSet().name(5), "Theme 5");
    // A theme or colour index outside the set gives 0 and does not read past the sheet.
    EXPECT_EQ(cardThemeSet().colour(6, 1), 0);
    EXPECT_EQ(cardThemeSet().colour(-1, 1), 0);
    EXPECT_EQ(cardThemeSet().colour(0, 40), 0);
    writeSheet("Korvalis_CardBacks.bmp", backsPicture(4));
    CardThemeSet four;
    EXPECT_EQ(four.themeCount(), 4);
    // Every byte is the letter A, so the name has no end of its own and is cut to 51 characters.
    Sheet unterminated = blank(kThemeWidth, 38, 0x4141);
    writeSheet("Korvalis_CardBacks.bmp", unterminated);
    CardThemeSet one;
    EXPECT_EQ(std::string(one.name(0)), std::string(51, 'A'));
}

TEST_F(CardDrawing, MissingSheetsAreReportedAndDrawNothing) {
    std::filesystem::remove(root_.path / "Program Files/Tarnwick Software/Korvalis/Korvalis_CardBacks.bmp");
    CardThemeSet none;
    EXPECT_EQ(none.themeCount(), 0);
    EXPECT_EQ(none.colour(0, 1), 0);
    EXPECT_STREQ(none.name(0), "");
    EXPECT_EQ(headless::messageBoxTexts(), (std::vector<std::string>{"Files missing - Reinstall application"}));
}

}  // namespace
