// The three image files this build made, read back with the game's own reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/BoardBackground.h"
#include "graphics/BitmapFile.h"
#include "graphics/Colour.h"
#include "graphics/Font.h"
#include "graphics/SpriteSheet.h"
#include "graphics/Surface.h"
#include "graphics/Text.h"
#include "platform/InstallFolder.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

struct Image {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint16_t> pixels;

    uint16_t at(int32_t x, int32_t y) const { return pixels[y * width + x]; }
};

struct Region {
    const char* name;
    int32_t x, y, width, height;
};

// The regions the board, the settings panels and the splash copy from the images sheet.
constexpr Region kRegions[] = {
    {"tile", 0, 0, 56, 56},          {"emblem", 0, 57, 27, 24},         {"title", 0, 84, 139, 31},
    {"check on", 28, 57, 12, 12},    {"check off", 40, 57, 12, 12},     {"radio chosen", 28, 69, 10, 10},
    {"radio not chosen", 38, 69, 10, 10}, {"splash band", 57, 0, 223, 33}, {"splash title", 57, 34, 223, 49},
};

class ImageFiles : public testing::Test {
protected:
    void SetUp() override {
        setDefaultInstallFolder();
        setInstallFolderKnown(true);
    }

    Image load(const char16_t* name) {
        Image image;
        uint16_t* pixels = nullptr;
        EXPECT_TRUE(LoadBitmapFile(name, image.width, image.height, pixels));
        std::unique_ptr<uint16_t[]> owned(pixels);
        if (pixels != nullptr) {
            image.pixels.assign(pixels, pixels + image.width * image.height);
        }
        return image;
    }

    Image images() { return load(u"Korvalis_Images.bmp"); }
    Image fronts() { return load(u"Korvalis_CardFronts_16pt.bmp"); }
    Image backs() { return load(u"Korvalis_CardBacks.bmp"); }

    TestDeviceRoot root;
};

int32_t inkCount(const Image& image, int32_t x, int32_t y, int32_t width, int32_t height) {
    int32_t count = 0;
    for (int32_t row = y; row < y + height; ++row) {
        for (int32_t column = x; column < x + width; ++column) {
            count += image.at(column, row) != KeyColour ? 1 : 0;
        }
    }
    return count;
}

std::vector<uint16_t> cut(const Image& image, int32_t x, int32_t y, int32_t width, int32_t height) {
    std::vector<uint16_t> part;
    for (int32_t row = y; row < y + height; ++row) {
        for (int32_t column = x; column < x + width; ++column) {
            part.push_back(image.at(column, row));
        }
    }
    return part;
}

int32_t brightest(uint16_t colour) {
    return std::max({red8(colour), green8(colour), blue8(colour)});
}

TEST_F(ImageFiles, TheImagesSheetIsJustLargeEnoughForItsRegions) {
    Image sheet = images();
    int32_t right = 0;
    int32_t bottom = 0;
    for (const Region& r : kRegions) {
        right = std::max(right, r.x + r.width);
        bottom = std::max(bottom, r.y + r.height);
    }
    EXPECT_EQ(sheet.width, right);
    EXPECT_EQ(sheet.height, bottom);
    EXPECT_EQ(right, 280);
    EXPECT_EQ(bottom, 115);
}

TEST_F(ImageFiles, EveryRegionHoldsAPicture) {
    Image sheet = images();
    for (const Region& r : kRegions) {
        SCOPED_TRACE(r.name);
        std::vector<uint16_t> part = cut(sheet, r.x, r.y, r.width, r.height);
        std::set<uint16_t> colours(part.begin(), part.end());
        colours.erase(KeyColour);
        EXPECT_GE(colours.size(), 2u);
    }
}

// The tile is copied whole, with no key colour; the boxes are square; what is drawn over the
// board or a panel has transparent corners or surroundings.
TEST_F(ImageFiles, TheKeyColourIsWherePicturesMustBeTransparent) {
    Image sheet = images();
    EXPECT_EQ(inkCount(sheet, 0, 0, 56, 56), 56 * 56);
    EXPECT_EQ(inkCount(sheet, 28, 57, 24, 12), 24 * 12);
    for (const Region& r : kRegions) {
        if (std::strcmp(r.name, "tile") == 0 || std::strncmp(r.name, "check", 5) == 0) {
            continue;
        }
        SCOPED_TRACE(r.name);
        EXPECT_EQ(sheet.at(r.x, r.y), KeyColour);
        EXPECT_EQ(sheet.at(r.x + r.width - 1, r.y), KeyColour);
        EXPECT_EQ(sheet.at(r.x, r.y + r.height - 1), KeyColour);
        EXPECT_EQ(sheet.at(r.x + r.width - 1, r.y + r.height - 1), KeyColour);
    }
    // The chosen and the empty radio mark differ only in the dot.
    EXPECT_NE(cut(sheet, 28, 69, 10, 10), cut(sheet, 38, 69, 10, 10));
    EXPECT_NE(cut(sheet, 28, 57, 12, 12), cut(sheet, 40, 57, 12, 12));
}

TEST_F(ImageFiles, TheCardFrontCellsFitBesideEachOtherInsideACard) {
    Image sheet = fronts();
    ASSERT_EQ(sheet.width % 2, 0);
    ASSERT_EQ(sheet.height % 15, 0);
    int32_t w = sheet.width / 2;
    int32_t h = sheet.height / 15;
    // Inside the card's border (columns x + 1 to x + 24, rows y + 1 to y + 37).
    EXPECT_LE(2 + 2 * w, 25);
    EXPECT_LE(2 + h, 38);
    std::set<std::vector<uint16_t>> cells;
    for (int32_t column = 0; column < 2; ++column) {
        for (int32_t row = 0; row < 15; ++row) {
            SCOPED_TRACE("cell " + std::to_string(column) + ", " + std::to_string(row));
            EXPECT_GT(inkCount(sheet, column * w, row * h, w, h), 8);
            // A glyph never touches the cell's edge, so it never touches the card's.
            EXPECT_EQ(inkCount(sheet, column * w, row * h, w, 1), 0);
            EXPECT_EQ(inkCount(sheet, column * w, row * h, 1, h), 0);
            cells.insert(cut(sheet, column * w, row * h, w, h));
        }
    }
    EXPECT_EQ(cells.size(), 30u);
}

// Black ink turns white on a selected card's black face; red ink stays red.
TEST_F(ImageFiles, RanksAndSuitsReadOnWhiteAndInverted) {
    Image sheet = fronts();
    int32_t w = sheet.width / 2;
    for (int32_t y = 0; y < sheet.height; ++y) {
        for (int32_t x = 0; x < sheet.width; ++x) {
            uint16_t ink = sheet.at(x, y);
            if (ink == KeyColour) {
                continue;
            }
            SCOPED_TRACE("pixel " + std::to_string(x) + ", " + std::to_string(y));
            uint16_t inverted = invertedColour(ink);
            if (x < w) {
                EXPECT_LE(brightest(ink), 64);
                EXPECT_GE(std::min({red8(inverted), green8(inverted), blue8(inverted)}), 190);
            } else {
                EXPECT_GE(red8(ink) - green8(ink), 100);
                EXPECT_GE(red8(inverted), 190);
                EXPECT_EQ(inverted & 0x07FF, 0);
            }
        }
    }
}

// The first row with ink: how many runs it has and how wide the first is.
std::pair<int32_t, int32_t> topOfGlyph(const Image& sheet, int32_t column, int32_t row) {
    int32_t w = sheet.width / 2;
    int32_t h = sheet.height / 15;
    for (int32_t y = row * h; y < (row + 1) * h; ++y) {
        int32_t runs = 0;
        int32_t firstWidth = 0;
        bool inRun = false;
        for (int32_t x = column * w; x < (column + 1) * w; ++x) {
            bool ink = sheet.at(x, y) != KeyColour;
            runs += ink && !inRun ? 1 : 0;
            firstWidth += ink && runs == 1 ? 1 : 0;
            inRun = ink;
        }
        if (runs > 0) {
            return {runs, firstWidth};
        }
    }
    return {0, 0};
}

// Clubs (0, 13), spades (0, 14), hearts (1, 13), diamonds (1, 14): told apart by their tops,
// the club's round lobe, the spade's point, the heart's two lobes and the diamond's point.
TEST_F(ImageFiles, EachSuitSymbolSitsInItsCell) {
    Image sheet = fronts();
    EXPECT_EQ(topOfGlyph(sheet, 0, 13), std::make_pair(1, 3));
    EXPECT_EQ(topOfGlyph(sheet, 0, 14), std::make_pair(1, 1));
    EXPECT_EQ(topOfGlyph(sheet, 1, 13).first, 2);
    EXPECT_EQ(topOfGlyph(sheet, 1, 14), std::make_pair(1, 1));
}

std::string themeName(const Image& sheet, int32_t theme) {
    std::string bytes(52, '\0');
    std::memcpy(bytes.data(), reinterpret_cast<const char*>(sheet.pixels.data()) + 50 * theme,
                std::min<size_t>(52, sheet.pixels.size() * 2 - 50 * theme));
    return bytes;
}

TEST_F(ImageFiles, SixThemesWithShortDistinctNames) {
    Image sheet = backs();
    EXPECT_EQ(sheet.width / 25, 6);
    EXPECT_EQ(sheet.width % 25, 0);
    EXPECT_GE(sheet.height, 38);
    std::set<std::string> names;
    for (int32_t t = 0; t < sheet.width / 25; ++t) {
        std::string bytes = themeName(sheet, t);
        size_t end = bytes.find('\0');
        SCOPED_TRACE("theme " + std::to_string(t));
        ASSERT_LT(end, 50u);
        std::string name = bytes.substr(0, end);
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c <= '~'; }));
        // The Appearance panel lists the names from x 40 inside its frame, which ends at x 225.
        EXPECT_LE(TWTextWidth(GetLargeFont(), name.c_str()), 180);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 6u);
}

TEST_F(ImageFiles, EachThemeHasItsOwnBackAndBoard) {
    Image sheet = backs();
    std::set<std::vector<uint16_t>> pictures;
    std::set<uint16_t> boards;
    for (int32_t t = 0; t < 6; ++t) {
        pictures.insert(cut(sheet, 25 * t + 1, 1, 24, 37));
        boards.insert(sheet.at(25 * t, 6));
    }
    EXPECT_EQ(pictures.size(), 6u);
    EXPECT_EQ(boards.size(), 6u);
}

// The game number and the splash notice are white on the board: even the brightest pixel of the
// tinted tile (theme 2's lightened first, as the board does) leaves them readable, and its
// darkest is not black, so the felt shows.
TEST_F(ImageFiles, WhiteTextReadsOnEveryThemesBoard) {
    Image sheet = images();
    Image themes = backs();
    for (int32_t t = 0; t < 6; ++t) {
        SCOPED_TRACE("theme " + std::to_string(t));
        std::vector<uint16_t> pixels = cut(sheet, 0, 0, 56, 56);
        Surface tile(pixels.data(), 56, 56);
        if (t == 2) {
            lightenSurface(tile, 65);
        }
        tintSurface(tile, themes.at(25 * t, 6));
        auto [darkest, lightest] = std::minmax_element(pixels.begin(), pixels.end(), [](uint16_t a, uint16_t b) {
            return red8(a) * 3 + green8(a) * 6 + blue8(a) < red8(b) * 3 + green8(b) * 6 + blue8(b);
        });
        auto luma = [](uint16_t c) { return (red8(c) * 3 + green8(c) * 6 + blue8(c)) / 10; };
        EXPECT_LE(luma(*lightest), 150);
        EXPECT_GE(luma(*darkest), 30);
    }
}

}  // namespace
