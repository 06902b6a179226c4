/*
 * Writes small surfaces with WritePngFile and reads them back through libpng, so that size, colour
 * and alpha are judged independently of the writer. A second test covers the cases where writing
 * must report failure.
 */
#include "tools/png/PngFile.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "graphics/Colour.h"
#include "graphics/Surface.h"

namespace {

// The file as 8-bit RGBA, read back by the library; empty when it cannot be read.
std::vector<uint8_t> readRgba(const std::string& path, png_uint_32& width, png_uint_32& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return {};
    }
    // The format must be set before the size is computed: at four bytes a pixel, the 3 by 2 test
    // picture needs 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    width = image.width;
    height = image.height;
    // A row stride of 0 means rows packed without gaps.
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        return {};
    }
    return pixels;
}

TEST(PngFile, KeepsEveryColourToItsFullRangeAndClearsTheKeyColourOnlyWhenAsked) {
    std::string path = (std::filesystem::temp_directory_path() / ("korvalis-png-" + std::to_string(getpid()))).string();
    Surface surface(3, 2);
    const uint16_t colours[] = {kWhite, KeyColour, kRed, kBlack, colourFromComponents(132, 66, 33), kBlue};
    std::copy(std::begin(colours), std::end(colours), surface.pixels);
    // The second pass overwrites the first file, and the key colour must then come back opaque.
    for (bool keyTransparent : {true, false}) {
        ASSERT_TRUE(WritePngFile(surface, path, keyTransparent));
        png_uint_32 width = 0;
        png_uint_32 height = 0;
        std::vector<uint8_t> rgba = readRgba(path, width, height);
        ASSERT_EQ(rgba.size(), 24u);
        EXPECT_EQ(width, 3u);
        EXPECT_EQ(height, 2u);
        for (int k = 0; k < 6; ++k) {
            bool clear = keyTransparent && colours[k] == KeyColour;
            EXPECT_EQ(rgba[4 * k + 3], clear ? 0 : 255) << k;
            if (!clear) {
                // Converting back to 16 bits hides small differences in the 8-bit values.
                EXPECT_EQ(colourFromComponents(rgba[4 * k], rgba[4 * k + 1], rgba[4 * k + 2]), colours[k]) << k;
            }
        }
        // White is therefore compared in full: a five-bit 31 merely shifted up would give 248, not
        // 255, and still pass the check above.
        EXPECT_EQ(std::vector<uint8_t>(rgba.begin(), rgba.begin() + 4), (std::vector<uint8_t>{255, 255, 255, 255}));
    }
    std::filesystem::remove(path);
}

TEST(PngFile, ReportsASurfaceWithoutPixelsAndAFolderItCannotWriteIn) {
    Surface empty(nullptr, 0, 0);
    EXPECT_FALSE(WritePngFile(empty, "/tmp/korvalis-never.png", false));
    Surface surface(1, 1);
    surface.pixels[0] = kWhite;
    EXPECT_FALSE(WritePngFile(surface, "/no/such/folder/icon.png", false));
}

}  // namespace
