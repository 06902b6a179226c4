/*
 * Gives each UI test a device root holding a made-up images sheet, the sheet loaded from it, and a
 * 240 by 320 surface to draw on. SetUp writes the bitmap first, since the install folder is set
 * and read next and the sprite sheet is then loaded by name. A test draws on the screen and reads
 * back single pixels, or asks whether a rectangle still has its fill.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/BitmapWriter.h"
#include "graphics/SpriteSheet.h"
#include "graphics/Surface.h"
#include "platform/InstallFolder.h"
#include "persist/RegistrySettings.h"
#include "platform/headless/Headless.h"
#include "tests/support/TestDeviceRoot.h"

// A screen-sized surface filled with a colour nothing draws, and an images sheet whose check
// boxes and radio marks are each one plain colour, so every pixel tells what was drawn there.
class UiTest : public testing::Test {
protected:
    static constexpr uint16_t kUntouched = 0x1234;
    static constexpr uint16_t kChosenMark = 0x1111;
    static constexpr uint16_t kUnchosenMark = 0x2222;
    static constexpr uint16_t kBoxOn = 0x3333;
    static constexpr uint16_t kBoxOff = 0x4444;

    void SetUp() override {
        writeImagesSheet();
        setDefaultInstallFolder();
        ASSERT_TRUE(readInstallFolder());
        images = std::make_unique<SpriteSheet>(u"Korvalis_Images.bmp");
        clear();
    }

    void clear() {
        for (int32_t k = 0; k < screen.width * screen.height; ++k) {
            screen.pixels[k] = kUntouched;
        }
    }

    // Nothing checks the range: x must be 0 to 239 and y 0 to 319. (5, 2) is element 2 * 240 + 5 =
    // 485.
    uint16_t pixel(int32_t x, int32_t y) const { return screen.pixels[y * screen.width + x]; }

    // Whether anything was drawn in the rectangle, corners included.
    bool touched(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
        // An empty range, with x2 below x1 or y2 below y1, counts as untouched.
        for (int32_t y = y1; y <= y2; ++y) {
            for (int32_t x = x1; x <= x2; ++x) {
                if (pixel(x, y) != kUntouched) {
                    return true;
                }
            }
        }
        return false;
    }

    // Declared before images, so it is destroyed after it.
    TestDeviceRoot root_;
    Surface screen{240, 320};
    std::unique_ptr<SpriteSheet> images;

private:
    void writeImagesSheet() {
        constexpr int32_t kWidth = 60;
        constexpr int32_t kHeight = 80;
        std::vector<uint16_t> pixels(kWidth * kHeight, 0x0010);
        auto fill = [&](int32_t x, int32_t y, int32_t size, uint16_t colour) {
            for (int32_t row = y; row < y + size; ++row) {
                for (int32_t column = x; column < x + size; ++column) {
                    pixels[row * kWidth + column] = colour;
                }
            }
        };
        // The boxes take rows 57 to 68 and the marks rows 69 to 78, so the four squares don't
        // overlap. The rest stays 0x0010, which shows up a copy taken from the wrong place.
        fill(28, 69, 10, kChosenMark);
        fill(38, 69, 10, kUnchosenMark);
        fill(28, 57, 12, kBoxOn);
        fill(40, 57, 12, kBoxOff);
        Surface sheet(pixels.data(), kWidth, kHeight);
        std::string path = "Program Files/Tarnwick Software/Korvalis/Korvalis_Images.bmp";
        root_.write(path, "");
        ASSERT_TRUE(WriteBitmapFile(sheet, (root_.path / path).string()));
    }
};
