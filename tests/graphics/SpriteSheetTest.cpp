/*
 * Loads a small sheet from a bitmap file and copies parts of it onto a Canvas with TWBlit and
 * TWBlitInverted. SetUp writes the file, each test builds a SpriteSheet from it, and the canvas
 * then shows which pixels were written and with what. Failures appear as message boxes, which the
 * headless platform records as texts, so the tests also count these. Blit arguments run from the
 * destination corner through the size to the source corner.
 */
#include "graphics/SpriteSheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/BitmapWriter.h"
#include "graphics/Surface.h"
#include "platform/headless/Headless.h"
#include "tests/graphics/Canvas.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

using Texts = std::vector<std::string>;

// A 6 x 4 sheet whose pixel (x, y) is 0x0100 * (y + 1) + x, with the key colour at (1, 1).
class Sprites : public testing::Test {
protected:
    void SetUp() override {
        std::vector<uint16_t> pixels;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) {
                // Red holds y + 1 and green holds x, so all pixels differ: (5, 3) is 0x2000 + 0xA0
                // = 0x20A0. None equals the canvas background, so changed() sees each one that is
                // copied.
                pixels.push_back(static_cast<uint16_t>(0x0800 * (y + 1) + x * 0x20));
            }
        }
        pixels[1 * 6 + 1] = 0x0010;
        std::vector<uint8_t> file = EncodeBitmapFile(pixels.data(), 6, 4);
        root.write("Windows/sheet.bmp", std::string(file.begin(), file.end()));
    }

    // Repeats the formula in SetUp, so it does not hold for (1, 1), where the key colour was put
    // in.
    static uint16_t sheetPixel(int x, int y) { return static_cast<uint16_t>(0x0800 * (y + 1) + x * 0x20); }

    TestDeviceRoot root{false};
};

TEST_F(Sprites, TheSheetWrapsTheLoadedPixels) {
    SpriteSheet sheet(u"sheet.bmp");
    EXPECT_EQ(sheet.width, 6);
    EXPECT_EQ(sheet.height, 4);
    EXPECT_EQ(sheet.surface->width, 6);
    EXPECT_FALSE(sheet.surface->ownsPixels);
    // Index 23 is 3 * 6 + 5, the last pixel of the sheet.
    EXPECT_EQ(sheet.surface->pixels[23], sheetPixel(5, 3));
}

TEST_F(Sprites, AMissingFileIsReportedAndTheSheetCopiesNothing) {
    SpriteSheet sheet(u"missing.bmp");
    EXPECT_EQ(headless::messageBoxTexts(), Texts{"Files missing - Reinstall application"});
    EXPECT_EQ(sheet.surface->pixels, nullptr);
    Canvas canvas(8, 8);
    TWBlit(sheet, canvas.surface, 0, 0, 4, 4, 0, 0);
    TWBlitInverted(sheet, canvas.surface, 0, 0, 4, 4, 0, 0);
    EXPECT_TRUE(canvas.changed().empty());
    // The one message came from loading; the two blits add none.
    EXPECT_EQ(headless::messageBoxTexts().size(), 1u);
}

TEST_F(Sprites, BlitCopiesTheRectangleAndSkipsTheKeyColour) {
    SpriteSheet sheet(u"sheet.bmp");
    Canvas canvas(8, 8);
    // Six pixels are addressed. Source (1, 1) has the key colour and would land on (4, 2), which
    // therefore keeps the background, and five change.
    TWBlit(sheet, canvas.surface, 3, 2, 3, 2, 0, 1);
    EXPECT_EQ(canvas.at(3, 2), sheetPixel(0, 1));
    EXPECT_EQ(canvas.at(4, 2), Canvas::kBackground);
    EXPECT_EQ(canvas.at(5, 3), sheetPixel(2, 2));
    EXPECT_EQ(canvas.changed().size(), 5u);
}

TEST_F(Sprites, ANegativeSourceCornerReadsFromTheOrigin) {
    SpriteSheet sheet(u"sheet.bmp");
    Canvas canvas(8, 8);
    // One negative coordinate resets both: (-3, 5) is read as (0, 0), although row 5 alone would
    // lie beyond the four rows.
    TWBlit(sheet, canvas.surface, 0, 0, 2, 2, -3, 5);
    EXPECT_EQ(canvas.at(0, 0), sheetPixel(0, 0));
    EXPECT_EQ(canvas.at(0, 1), sheetPixel(0, 1));
}

TEST_F(Sprites, ASourceRectangleBeyondTheSheetIsReportedOnceAndCopiesNothing) {
    SpriteSheet sheet(u"sheet.bmp");
    Canvas canvas(8, 8);
    for (int frame = 0; frame < 3; ++frame) {
        // Columns 4 to 6 pass the width of 6, and below rows 2 to 4 pass the height of 4. Six
        // failing calls leave a single message.
        TWBlit(sheet, canvas.surface, 0, 0, 3, 2, 4, 0);
        TWBlitInverted(sheet, canvas.surface, 0, 0, 2, 3, 0, 2);
    }
    EXPECT_EQ(headless::messageBoxTexts(), Texts(1, "Wrong version of Korvalis_Images.bmp installed on device"));
    EXPECT_TRUE(canvas.changed().empty());
    // The whole sheet is the largest rectangle that fits, so no message is added.
    TWBlit(sheet, canvas.surface, 0, 0, 6, 4, 0, 0);
    EXPECT_EQ(headless::messageBoxTexts().size(), 1u);
}

// Clipping keeps a sprite only while more than one column (or row) of it is left.
TEST_F(Sprites, ClippingAtEachEdge) {
    struct Case {
        int dx, dy, w, h;
        size_t drawn;
    };
    const Case cases[] = {
        {6, 0, 2, 1, 2},   // right edge exactly on the destination's: drawn whole
        {7, 0, 1, 1, 0},   // one pixel wide there: not drawn
        {7, 0, 3, 1, 0},   // one column left after clipping on the right
        {-2, 0, 3, 1, 0},  // one column left after clipping on the left
        {-1, 0, 3, 1, 2},
        {0, 6, 1, 2, 2},   // rows likewise
        {0, 7, 1, 1, 0},
        {0, -2, 1, 3, 0},
        {-9, 0, 3, 1, 0},
        {9, 0, 3, 1, 0},
        {2, 2, 0, 3, 0},
    };
    SpriteSheet sheet(u"sheet.bmp");
    for (const Case& c : cases) {
        Canvas canvas(8, 8);
        // Reading from (2, 1) keeps every rectangle inside the sheet and clear of the key colour,
        // so the count depends on clipping alone.
        TWBlit(sheet, canvas.surface, c.dx, c.dy, c.w, c.h, 2, 1);
        EXPECT_EQ(canvas.changed().size(), c.drawn) << c.dx << ", " << c.dy << " " << c.w << " x " << c.h;
    }
    Canvas canvas(8, 8);
    TWBlit(sheet, canvas.surface, -1, -1, 3, 3, 2, 1);
    // Clipping the first column and row moves the source corner along with them, from (2, 1) to
    // (3, 2).
    EXPECT_EQ(canvas.at(0, 0), sheetPixel(3, 2));
    EXPECT_TRUE(headless::messageBoxTexts().empty());
}

TEST(TWBlitInverted, TurnsColoursIntoTheSelectionEffect) {
    EXPECT_EQ(invertedColour(0xFFFF), 0x0000);
    EXPECT_EQ(invertedColour(0x0000), 0xFFFF);
    EXPECT_EQ(invertedColour(0xF800), 0xF800);
    // Yellow turns into its bitwise inverse, blue. Red above stays as it is, and green below gives
    // black, not its inverse 0xF81F.
    EXPECT_EQ(invertedColour(0xFFE0), 0x001F);
    EXPECT_EQ(invertedColour(0x07E0), 0x0000);  // green: far from red, pure red of level 3
}

TEST_F(Sprites, BlitInvertedSkipsTheKeyColourAndInvertsTheRest) {
    SpriteSheet sheet(u"sheet.bmp");
    Canvas canvas(4, 4);
    TWBlitInverted(sheet, canvas.surface, 0, 0, 2, 2, 0, 0);
    EXPECT_EQ(canvas.at(0, 0), invertedColour(sheetPixel(0, 0)));
    EXPECT_EQ(canvas.at(1, 1), Canvas::kBackground);
}

}  // namespace
