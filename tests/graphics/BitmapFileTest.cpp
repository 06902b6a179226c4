/*
 * Writes bitmap files below a test root, loads them through LoadBitmapFile and compares the 16-bit
 * pixels that come back. A test starts from a valid BitmapBytes, changes what it is about, writes
 * the bytes into the system or install folder and calls load(), which returns an empty array for a
 * refused file. The fixture keeps the width and height of the last load, and its install folder
 * flag decides whether the second folder is searched.
 */
#include "graphics/BitmapFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/BitmapWriter.h"
#include "platform/InstallFolder.h"
#include "tests/graphics/BitmapBytes.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

using Pixels = std::vector<uint16_t>;

const std::string kSystemFolder = "Windows/";
const std::string kInstallFolder = "Program Files/Tarnwick Software/Korvalis/";

class LoadBitmap : public testing::Test {
protected:
    // The install folder settings outlive a test, and one test switches the flag off, so both are
    // set again before each.
    void SetUp() override {
        setDefaultInstallFolder();
        setInstallFolderKnown(true);
    }

    // Loads into a fresh array; empty when the load fails.
    Pixels load(const char16_t* name = u"image.bmp") {
        // Null makes the loader allocate the array, and it must still be null after a failure.
        // Success gives at least one pixel, as a width of 0 is refused, so an empty result can
        // only mean failure.
        uint16_t* pixels = nullptr;
        if (!LoadBitmapFile(name, width, height, pixels)) {
            EXPECT_EQ(pixels, nullptr);
            return {};
        }
        // The caller owns the loaded array, so it is held here before the copy is made and
        // released with delete[] on return.
        std::unique_ptr<uint16_t[]> owned(pixels);
        return Pixels(pixels, pixels + width * height);
    }

    // A 24-bit width-3 image: rows of 9 bytes and 3 of filling, bottom row first in the file.
    static BitmapBytes threeByTwo() {
        BitmapBytes bmp;
        bmp.width = 3;
        bmp.height = 2;
        // Triples are blue, green, red. The first row is the bottom of the picture, so the second
        // one comes out first; its last pixel has blue 130, and 130 >> 3 = 16 gives 0x0010.
        bmp.data = row24({{0, 0, 255}, {0, 255, 0}, {255, 0, 0}}) + row24({{255, 255, 255}, {0, 0, 0}, {130, 0, 0}});
        return bmp;
    }

    TestDeviceRoot root{false};
    int32_t width = -1;
    int32_t height = -1;
};

TEST_F(LoadBitmap, Converts24BitRowsTopOfThePictureFirst) {
    root.write(kSystemFolder + "image.bmp", threeByTwo().bytes());
    EXPECT_EQ(load(), (Pixels{0xFFFF, 0x0000, 0x0010, 0xF800, 0x07E0, 0x001F}));
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
}

TEST_F(LoadBitmap, Converts16BitFiveFiveFivePixels) {
    BitmapBytes bmp;
    bmp.bitsPerPixel = 16;
    bmp.width = 3;
    bmp.height = 1;
    // Green widens from five bits to six with a zero low bit, so 0x7FFF becomes 0xFFDF and not
    // 0xFFFF. The top bit is ignored: 0xFC00 is plain red.
    bmp.data = row16({0x7FFF, 0x0010, 0xFC00});
    root.write(kSystemFolder + "image.bmp", bmp.bytes());
    EXPECT_EQ(load(), (Pixels{0xFFDF, 0x0010, 0xF800}));
}

TEST_F(LoadBitmap, TheSystemFolderComesBeforeTheInstallFolder) {
    BitmapBytes other = threeByTwo();
    other.data = std::string(24, '\0');
    root.write(kInstallFolder + "image.bmp", other.bytes());
    EXPECT_EQ(load(), Pixels(6, 0x0000));
    // Both folders now hold the name; white instead of black shows that the system folder's file
    // was read.
    root.write(kSystemFolder + "image.bmp", threeByTwo().bytes());
    EXPECT_EQ(load().front(), 0xFFFF);
}

TEST_F(LoadBitmap, TheInstallFolderIsOnlyTriedWhenItIsKnown) {
    root.write(kInstallFolder + "image.bmp", threeByTwo().bytes());
    setInstallFolderKnown(false);
    EXPECT_TRUE(load().empty());
    setInstallFolderKnown(true);
    EXPECT_EQ(load().size(), 6u);
    EXPECT_TRUE(load(u"missing.bmp").empty());
}

TEST_F(LoadBitmap, PixelDataStartAtTheirOffsetOrRightAfterThePalette) {
    BitmapBytes bmp = threeByTwo();
    bmp.coloursUsed = 2;
    bmp.palette = std::string(8, '\x55');
    // With dataOffset still 0 the pixels are expected after the 54 header bytes and two palette
    // entries of 4 bytes, at 62.
    root.write(kSystemFolder + "image.bmp", bmp.bytes());
    EXPECT_EQ(load().front(), 0xFFFF);
    // Four more bytes follow the palette, so only the stored offset, 66, leads to the pixels.
    bmp.dataOffset = 54 + 8 + 4;
    bmp.palette += "pad.";
    root.write(kSystemFolder + "image.bmp", bmp.bytes());
    EXPECT_EQ(load().front(), 0xFFFF);
}

TEST_F(LoadBitmap, HeadersOutsideTheAcceptedLayoutAreRefused) {
    struct Spoil {
        const char* what;
        void (*apply)(BitmapBytes&);
    };
    // Each entry spoils a fresh valid image of 78 bytes, so nothing else can cause the refusal. A
    // height of 3 needs 36 data bytes where 24 exist, and an offset of 70 leaves only 8. The
    // overflow case keeps both sides at 8192, since larger ones are refused for their size alone.
    const Spoil spoils[] = {
        {"type", [](BitmapBytes& b) { b.type = 0x4D43; }},
        {"reserved", [](BitmapBytes& b) { b.reserved1 = 1; }},
        {"reserved 2", [](BitmapBytes& b) { b.reserved2 = 1; }},
        {"header size 108", [](BitmapBytes& b) { b.headerSize = 108; }},
        {"no planes", [](BitmapBytes& b) { b.planes = 0; }},
        {"width 0", [](BitmapBytes& b) { b.width = 0; }},
        {"negative height", [](BitmapBytes& b) { b.height = -2; }},
        {"width above 8192", [](BitmapBytes& b) { b.width = 8193; }},
        {"height above 8192", [](BitmapBytes& b) { b.height = 8193; }},
        {"data beyond the file", [](BitmapBytes& b) { b.height = 3; }},
        {"overflowing data size", [](BitmapBytes& b) { b.planes = 0xFFFF; b.width = 8192; b.height = 8192; }},
        {"palette beyond the file", [](BitmapBytes& b) { b.coloursUsed = 0xFFFF; }},
        {"seek beyond the file", [](BitmapBytes& b) { b.dataOffset = 70; }},
        {"short data", [](BitmapBytes& b) { b.data.resize(20); }},
    };
    for (const Spoil& spoil : spoils) {
        BitmapBytes bmp = threeByTwo();
        spoil.apply(bmp);
        root.write(kSystemFolder + "image.bmp", bmp.bytes());
        EXPECT_TRUE(load().empty()) << spoil.what;
    }
    // The cuts leave an empty file, one byte less than the 14-byte file header, that header alone,
    // and one byte less than both headers.
    for (size_t cut : {0, 13, 14, 53}) {
        root.write(kSystemFolder + "image.bmp", threeByTwo().bytes().substr(0, cut));
        EXPECT_TRUE(load().empty()) << cut << " bytes";
    }
}

TEST_F(LoadBitmap, FillsTheCallersArrayWhenItIsLargeEnough) {
    root.write(kSystemFolder + "image.bmp", threeByTwo().bytes());
    uint16_t array[6] = {};
    uint16_t* pixels = array;
    ASSERT_TRUE(LoadBitmapFile(u"image.bmp", width, height, pixels, 6));
    EXPECT_EQ(pixels, array);
    EXPECT_EQ(array[5], 0x001F);
    // The last argument counts pixels, not bytes: 6 fits the 3 x 2 image exactly and 5 is refused.
    EXPECT_FALSE(LoadBitmapFile(u"image.bmp", width, height, pixels, 5));
}

// Only 16- and 24-bit pixels are converted: an image of another depth would load as a black
// picture, so it is refused like a damaged file.
TEST_F(LoadBitmap, OtherDepthsAreRefused) {
    for (uint16_t depth : {1, 4, 8, 32}) {
        BitmapBytes bmp;
        bmp.bitsPerPixel = depth;
        bmp.width = 4;
        bmp.height = 1;
        // The palette is complete, 4 bytes for each of 2^depth colours (8, 64 or 1024), and 16
        // data bytes cover four pixels even at 32 bits. The depth is then the only ground for
        // refusal.
        bmp.palette = std::string(depth <= 8 ? 4u << depth : 0u, '\x7F');
        bmp.data = std::string(16, '\x01');
        root.write(kSystemFolder + "image.bmp", bmp.bytes());
        EXPECT_TRUE(load().empty()) << depth << " bits";
    }
}

TEST_F(LoadBitmap, WhatTheWriterWritesReadsBackTheSame) {
    const Pixels picture = {0xFFFF, 0x0010, 0xF800, 0x07E0, 0x001F, 0x1234, 0xE71C, 0x4208, 0xABCD, 0x0001};
    std::vector<uint8_t> file = EncodeBitmapFile(picture.data(), 5, 2);
    root.write(kSystemFolder + "image.bmp", std::string(file.begin(), file.end()));
    EXPECT_EQ(load(), picture);
    // The writer stores 24-bit pixels: five take 15 bytes, padded to 16 a row.
    EXPECT_EQ(file.size(), 54u + 2 * 16);
}

}  // namespace
