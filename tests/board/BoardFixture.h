#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/GameObjects.h"
#include "board/BoardArt.h"
#include "board/BoardBackground.h"
#include "board/CardThemeSet.h"
#include "foundation/Point.h"
#include "graphics/BitmapWriter.h"
#include "graphics/Surface.h"
#include "platform/InstallFolder.h"
#include "persist/RegistrySettings.h"
#include "persist/SettingsRecord.h"
#include "platform/BackBuffer.h"
#include "rules/GameBoard.h"
#include "tests/support/TestDeviceRoot.h"

// A board on an installed device whose three sheets are small made-up pictures with a known
// colour in every place, so each drawn pixel tells where it came from.
class BoardTest : public testing::Test {
protected:
    static constexpr int32_t kCellWidth = 11;
    static constexpr int32_t kCellHeight = 14;
    static constexpr int32_t kTileSize = 56;

    // The pictures, made as start-up makes them; they go with the test.
    std::unique_ptr<BoardArt> art;

    static uint16_t glyphColour(int32_t column, int32_t row) { return static_cast<uint16_t>(0x0841 * (row + 1) + column); }
    static uint16_t themeColourOf(int32_t theme, int32_t k) { return static_cast<uint16_t>(0x1000 * (theme + 1) + k); }
    static uint16_t backPicture(int32_t theme) { return static_cast<uint16_t>(0x4000 + theme); }

    // The tile picture: a green whose brightness changes from pixel to pixel, and so that no
    // small shift keeps it, so a tile drawn a pixel off its place shows, tinted or not.
    static uint16_t tilePixel(int32_t x, int32_t y) {
        return static_cast<uint16_t>(((32 + 3 * x + 5 * y + x * y) % 64) << 5);
    }

    // Everywhere else in the images sheet each pixel has a colour of its own, none transparent.
    static uint16_t sheetPixel(int32_t x, int32_t y) { return static_cast<uint16_t>(0x8000 + x + 280 * y); }

    void SetUp() override {
        writeSheet("Korvalis_CardFronts_16pt.bmp", frontsPicture());
        writeSheet("Korvalis_CardBacks.bmp", backsPicture(6));
        writeSheet("Korvalis_Images.bmp", imagesPicture());
        setDefaultInstallFolder();
        ASSERT_TRUE(readInstallFolder());
        ASSERT_TRUE(allocateBackBuffer());
        test::makeGameBoard();
        art = std::make_unique<BoardArt>();
        test::makeSettingsRecord(cardThemeSet().themeCount());
        art->loadImagesSheet();
        settingsRecord().cardTheme = 5;
        setUpBackgroundTile();
    }

    struct Sheet {
        int32_t width;
        int32_t height;
        std::vector<uint16_t> pixels;
        uint16_t& at(int32_t x, int32_t y) { return pixels[static_cast<size_t>(y * width + x)]; }
    };

    static Sheet blank(int32_t width, int32_t height, uint16_t colour) {
        return Sheet{width, height, std::vector<uint16_t>(static_cast<size_t>(width * height), colour)};
    }

    static Sheet frontsPicture() {
        Sheet sheet = blank(2 * kCellWidth, 15 * kCellHeight, 0x0010);
        for (int32_t row = 0; row < 15; ++row) {
            for (int32_t column = 0; column < 2; ++column) {
                // A glyph pixel in each cell's top left; the rest is transparent.
                sheet.at(column * kCellWidth, row * kCellHeight) = glyphColour(column, row);
            }
        }
        return sheet;
    }

    static Sheet backsPicture(int32_t themes) {
        Sheet sheet = blank(kThemeWidth * themes, 38, 0);
        for (int32_t t = 0; t < themes; ++t) {
            std::string name = "Theme " + std::to_string(t);
            std::memcpy(&sheet.at(kThemeWidth * t, 0), name.c_str(), name.size() + 1);
            for (int32_t k = 1; k <= 6; ++k) {
                sheet.at(kThemeWidth * t, k) = themeColourOf(t, k);
            }
            for (int32_t y = 1; y < 38; ++y) {
                for (int32_t x = 1; x < kThemeWidth; ++x) {
                    sheet.at(kThemeWidth * t + x, y) = backPicture(t);
                }
            }
        }
        return sheet;
    }

    static Sheet imagesPicture() {
        Sheet sheet = blank(280, 115, 0);
        for (int32_t y = 0; y < sheet.height; ++y) {
            for (int32_t x = 0; x < sheet.width; ++x) {
                sheet.at(x, y) = x < kTileSize && y < kTileSize ? tilePixel(x, y) : sheetPixel(x, y);
            }
        }
        return sheet;
    }

    void writeSheet(const std::string& name, Sheet sheet) {
        Surface surface(sheet.pixels.data(), sheet.width, sheet.height);
        std::string folder = "Program Files/Tarnwick Software/Korvalis/";
        root_.write(folder + name, "");
        ASSERT_TRUE(WriteBitmapFile(surface, (root_.path / (folder + name)).string()));
    }

    uint16_t pixel(int32_t x, int32_t y) { return backBuffer()[y * kScreenWidth + x]; }

    // The pixel of the current tile that the board's pattern leaves at (x, y): the grid of
    // 56, then the three tiles laid over it, the last on top.
    static uint16_t boardTilePixel(int32_t x, int32_t y) {
        int32_t left = x / kTileSize * kTileSize;
        int32_t top = y / kTileSize * kTileSize;
        for (Point extra : {Point(25, 150), Point(99, 112), Point(127, 168)}) {
            if (x >= extra.x && x < extra.x + kTileSize && y >= extra.y && y < extra.y + kTileSize) {
                left = extra.x;
                top = extra.y;
            }
        }
        return backgroundTile().pixels[(y - top) * kTileSize + (x - left)];
    }

    // The first pixel of the screen's rectangle [left, right) x [top, bottom) that differs from
    // the model, described; empty when they all agree.
    template <typename Model>
    static std::string firstDifference(const uint16_t* screen, int32_t left, int32_t top, int32_t right,
                                       int32_t bottom, Model model) {
        for (int32_t y = top; y < bottom; ++y) {
            for (int32_t x = left; x < right; ++x) {
                uint16_t expected = model(x, y);
                uint16_t found = screen[y * kScreenWidth + x];
                if (found != expected) {
                    char text[64];
                    std::snprintf(text, sizeof text, "at %d,%d: %04X, not %04X", x, y, found, expected);
                    return text;
                }
            }
        }
        return "";
    }

    void fillScreen(uint16_t colour) {
        for (int32_t k = 0; k < kBackBufferPixels; ++k) {
            backBuffer()[k] = colour;
        }
    }

    GameBoard& game() { return gameBoard(); }
    SettingsRecord& settings() { return settingsRecord(); }

    TestDeviceRoot root_;
};
