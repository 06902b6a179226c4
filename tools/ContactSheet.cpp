// Draws every glyph of the three fonts, a paragraph in each and each primitive into one bitmap,
// for a person to look at: korvalis-contact-sheet out.bmp

#include <cstdio>
#include <string>

#include "graphics/BitmapWriter.h"
#include "graphics/Colour.h"
#include "graphics/Font.h"
#include "graphics/Primitives.h"
#include "graphics/Surface.h"
#include "graphics/Text.h"
#include "platform/headless/Headless.h"

namespace {

constexpr int32_t kSheetWidth = 480;
constexpr int32_t kSheetHeight = 720;

// The codes \x0C and \x0B lie in the 10 to 24 range that allGlyphs also draws. A space must follow
// each, because a hex escape swallows any hex digits after it.
const char* const kParagraph =
    "The quick brown fox jumps over the lazy dog. Game 12345: move the 10 of \x0C onto the J of \x0B, "
    "then send the Ace home! Won 87% (WQ vs. xyz) @ 3:45; [a_b] {c} ~tilde` ^caret \\path/ \"quoted\" "
    "'single' & $9 #1 * + - = < > ?";

// Every code that has a glyph, in the order of the tables.
std::string allGlyphs() {
    // 107 codes in all: 26 + 26 letters, 33 from the space to '@', 6 from '[' to the backquote,
    // '~', and the 15 from 10 to 24.
    std::string codes;
    for (int c = 'a'; c <= 'z'; ++c) codes += static_cast<char>(c);
    for (int c = 'A'; c <= 'Z'; ++c) codes += static_cast<char>(c);
    for (int c = 32; c <= 64; ++c) codes += static_cast<char>(c);
    for (int c = 91; c <= 96; ++c) codes += static_cast<char>(c);
    codes += '~';
    for (int c = 10; c <= 24; ++c) codes += static_cast<char>(c);
    return codes;
}

// The glyphs one by one with a little air between them; returns the next free row.
int32_t drawGlyphRows(Font& font, Surface& sheet, int32_t y) {
    // A glyph that would pass column 476 starts a new row. For glyphs 6 wide x grows by 9, so 52
    // fit: the last starts at 463, and the next, at 472, would end at 478.
    int32_t x = 4;
    for (char code : allGlyphs()) {
        const char text[2] = {code, '\0'};
        int32_t width = TWTextWidth(font, text);
        if (x + width > kSheetWidth - 4) {
            x = 4;
            y += font.height + 3;
        }
        // The box goes down before its glyph, which it would otherwise cover. It shows the width
        // and height the font claims for the glyph.
        TWRectangle(sheet, x, y, x + width - 2, y + font.height - 1, 0, kLightGrey, 0xEF5D);
        TWDrawText(font, sheet, x, y, text, 0);
        x += width + 3;
    }
    return y + font.height + 6;
}

int32_t drawParagraph(Font& font, Surface& sheet, int32_t y) {
    // A copy, because the wrapping takes a writable char buffer and the literal must not be
    // written to.
    std::string text = kParagraph;
    GVector<char*> lines = TWWrapText(text.data(), 230, font, 8);
    for (int32_t k = 0; k < lines.iSize; ++k) {
        TWDrawText(font, sheet, 4, y, lines.iData[k], 0);
        y += font.height + 1;
    }
    return y + 6;
}

int32_t drawFont(Font& font, Surface& sheet, int32_t y, const char* name) {
    // The caption is in the bold font whichever font is shown, so the rows below it start from the
    // bold font's height.
    TWDrawText(GetBoldFont(), sheet, 4, y, name, 0);
    y = drawGlyphRows(font, sheet, y + GetBoldFont().height + 2);
    return drawParagraph(font, sheet, y);
}

// On a grey ground, so that the white edges of the bevels show.
void drawPrimitives(Surface& sheet, int32_t y) {
    // Reaches from 4 rows above y to y + 160, just past the lowest shapes, which end at y + 158.
    TWRectangle(sheet, 0, y - 4, kSheetWidth - 1, y + 160, 0, 0, kLightGrey);
    const uint16_t ink = kBlack;
    // Two fans from (250, y + 40): one swings from upright to the corner (330, y), the other from
    // level to the same corner. Together they cover steep and shallow slopes, and at k = 8 both
    // draw the same diagonal.
    for (int32_t k = 0; k <= 8; ++k) {
        TWLine(sheet, 250, y + 40, 250 + k * 10, y, &ink);
        TWLine(sheet, 250, y + 40, 330, y + 40 - k * 5, &ink);
    }
    TWRectangle(sheet, 4, y, 44, y + 30, 0, kBlack, kRed);
    TWRectangle(sheet, 50, y, 90, y + 30, 1, kBlack, kRed);
    TWRectangle(sheet, 96, y, 136, y + 30, 2, kBlack, kGreen);
    // Corner radii 0 to 7, from square to well rounded. The last box ends at column 240, clear of
    // the fans at 250.
    for (int32_t r = 0; r <= 7; ++r) {
        TWRoundRectangle(sheet, 4 + r * 30, y + 40, 30 + r * 30, y + 78, r, 2, kBlack, kWhite);
    }
    for (int32_t r = 0; r <= 7; ++r) {
        TWRoundRectangle(sheet, 4 + r * 30, y + 120, 30 + r * 30, y + 158, r, r % 2, kBlue, kNearWhite);
    }
    // The panels fit between the two rows of rounded boxes, which leave y + 79 to y + 119 free.
    TWRaisedPanel(sheet, 4, y + 86, 116, y + 110, kFaceColour, kWhite, kDarkEdge, 1);
    TWSunkenPanel(sheet, 124, y + 86, 236, y + 110, kFaceColour, kWhite, kDarkEdge, 2);
    Font& font = GetPlainFont();
    // The font object is shared, and drawOnDark has left its colour white.
    font.textColour = kBlack;
    // 60 and 180 are the middles of the panels: (4 + 116) / 2 and (124 + 236) / 2.
    TWDrawText(font, sheet, 60, y + 93, "Raised", 1);
    TWDrawText(font, sheet, 180, y + 93, "Sunken", 1);
}

// White on the board's dark colours, as the game mostly shows text.
int32_t drawOnDark(Surface& sheet, int32_t y) {
    TWRectangle(sheet, 0, y, kSheetWidth - 1, y + 40, 0, 0, 0x0300);
    for (Font* font : {&GetPlainFont(), &GetBoldFont(), &GetLargeFont()}) {
        font->textColour = kWhite;
    }
    TWDrawText(GetPlainFont(), sheet, 4, y + 2, "Game 123456   Moves 42   Score 1,234", 0);
    TWDrawText(GetBoldFont(), sheet, 240, y + 2, "Statistics  Select Game", 0);
    TWDrawText(GetLargeFont(), sheet, 4, y + 16, "You Won! Freecell 10\x0C J\x0A Q\x0B K\x0D", 0);
    // The band ends at y + 40. The 46 leaves room for drawPrimitives, whose ground starts 4 rows
    // above the row it is given.
    return y + 46;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s out.bmp\n", argv[0]);
        return 2;
    }
    Surface sheet(kSheetWidth, kSheetHeight);
    TWRectangle(sheet, 0, 0, kSheetWidth - 1, kSheetHeight - 1, 0, kWhite, kWhite);
    for (Font* font : {&GetPlainFont(), &GetBoldFont(), &GetLargeFont()}) {
        font->textColour = kBlack;
    }
    int32_t y = drawFont(GetPlainFont(), sheet, 4, "PlainFont");
    y = drawFont(GetBoldFont(), sheet, y, "BoldFont");
    y = drawFont(GetLargeFont(), sheet, y, "LargeFont");
    y = drawOnDark(sheet, y);
    drawPrimitives(sheet, y);
    for (const std::string& text : headless::messageBoxTexts()) {
        std::fprintf(stderr, "error box: %s\n", text.c_str());
    }
    // The bitmap is written even after an error box, so there is still something to look at, but a
    // box at any point makes the exit code 1.
    if (!WriteBitmapFile(sheet, argv[1]) || !headless::messageBoxTexts().empty()) {
        return 1;
    }
    return 0;
}
