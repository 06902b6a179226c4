/*
 * Checks how present() carries the 240 by 320 back buffer of 16-bit pixels into frame buffers of
 * other layouts. Each test describes a display with setDisplay, giving bits per pixel, x pitch and
 * y pitch, then the buffer size and the offset of the first pixel, all but the depth in bytes.
 * After present() it looks up single pixels in frameBuffer() by byte offset.
 */
#include "platform/Present.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/BackBuffer.h"
#include "platform/headless/Headless.h"

namespace {

constexpr size_t kFullFrame = 240 * 320 * 2;

// The offset counts bytes, not pixels. Copying the two bytes avoids reading a uint16_t through a
// pointer to bytes.
uint16_t pixelAt(const std::vector<uint8_t>& bytes, size_t offset) {
    uint16_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 2);
    return value;
}

class Present : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(allocateBackBuffer());
        // Every pixel different, so a misplaced copy shows.
        for (int32_t k = 0; k < kBackBufferPixels; ++k) {
            // The cast keeps the low 16 bits: pixel 9362 gets 65535 and pixel 9363 wraps to 6.
            // Neighbours in a row differ by 7 and neighbouring rows by 1680, modulo 65536.
            backBuffer()[k] = static_cast<uint16_t>(k * 7 + 1);
        }
    }
    uint16_t source(int32_t x, int32_t y) { return backBuffer()[y * 240 + x]; }
};

TEST_F(Present, SixteenBitsWithRowsOf480IsOneBlock) {
    headless::setDisplay({16, 2, 480}, kFullFrame, 0);
    present();
    // A row is 240 * 2 = 480 bytes, equal to the y pitch, so there are no gaps and the whole frame
    // can be compared at once.
    EXPECT_EQ(std::memcmp(headless::frameBuffer().data(), backBuffer(), kFullFrame), 0);
    EXPECT_EQ(headless::presentCount(), 1);
}

TEST_F(Present, SixteenBitsWithRowsOf512PlacesRows512Apart) {
    headless::setDisplay({16, 2, 512}, 512 * 320, 0);
    present();
    const auto& frame = headless::frameBuffer();
    EXPECT_EQ(pixelAt(frame, 512 * 5 + 2 * 17), source(17, 5));
    EXPECT_EQ(pixelAt(frame, 512 * 319 + 2 * 239), source(239, 319));
    EXPECT_EQ(pixelAt(frame, 512 * 5 + 480), 0);  // the gap at the end of a row is left alone
}

TEST_F(Present, ATurnedDisplayIsFilledPixelByPixelFromTheFirstPixel) {
    // x pitch -640 and y pitch 2: the first pixel lies at the start of the last display row.
    headless::setDisplay({16, -640, 2}, 640 * 240, 640 * 239);
    present();
    const auto& frame = headless::frameBuffer();
    for (auto [x, y] : {std::pair{0, 0}, {239, 0}, {0, 319}, {123, 45}, {239, 319}}) {
        // The offset is 640 * 239 - 640 * x + 2 * y. Pixel (0, 0) lands at 152960, (239, 0) at 0
        // and (239, 319) at 638.
        EXPECT_EQ(pixelAt(frame, (239 - x) * 640 + 2 * y), source(x, y)) << x << "," << y;
    }
}

TEST_F(Present, AFrameBufferTooSmallForItsLayoutIsNeverWrittenPast) {
    headless::setDisplay({16, 2, 480}, 1000, 0);
    present();
    // 1000 bytes hold 500 pixels: two rows of 240 and 20 more, so the last one that fits is (19,
    // 2) at 2 * 480 + 2 * 19 = 998.
    EXPECT_EQ(pixelAt(headless::frameBuffer(), 998), source(19, 2));
    headless::setDisplay({8, 1, 240}, 100, 0);
    present();
    headless::setDisplay({4, 0, 160}, 100, 0);
    present();
    EXPECT_EQ(headless::presentCount(), 3);
}

TEST_F(Present, EightBitsAddTheThreeFields) {
    // Full red adds 0x60 and full green 0x38, which leaves 0x03 for full blue: 0x60 + 0x38 + 0x03
    // = 0x9B.
    EXPECT_EQ(eightBitPixel(0xFFFF), 0x9B);
    EXPECT_EQ(eightBitPixel(0x0000), 0x00);
    EXPECT_EQ(eightBitPixel(0xF800), 0x60);
    backBuffer()[0] = 0xFFFF;
    backBuffer()[240 * 320 - 1] = 0x07E0;
    headless::setDisplay({8, 1, 240}, 240 * 320, 0);
    present();
    EXPECT_EQ(headless::frameBuffer()[0], 0x9B);
    EXPECT_EQ(headless::frameBuffer()[240 * 320 - 1], 0x38 + 0x00 + 0x00);
}

// Display row x holds column x of the picture, read from the bottom up. The byte is (319 - y) / 2,
// and an even 319 - y takes the high half. Grey is the sum of the three colour fields shifted
// right by 3, so white gives (31 + 63 + 31) >> 3 = 15.
TEST_F(Present, FourBitsPackTwoGreyPixelsTurnedAQuarter) {
    headless::setDisplay({4, 0, 160}, 240 * 160, 0);
    std::memset(backBuffer(), 0xFF, kFullFrame);
    present();
    for (uint8_t byte : headless::frameBuffer()) {
        ASSERT_EQ(byte, 0xFF);
    }
    std::memset(backBuffer(), 0x00, kFullFrame);
    backBuffer()[319 * 240 + 3] = 0xFFFF;  // (3, 319): row 3, byte 0, high half
    backBuffer()[316 * 240 + 3] = 0x0841;  // (3, 316): row 3, byte 1, low half: (1 + 2 + 1) >> 3 = 0
    backBuffer()[317 * 240 + 3] = 0x4208;  // (3, 317): row 3, byte 1, high half: (8 + 16 + 8) >> 3 = 4
    present();
    const auto& frame = headless::frameBuffer();
    EXPECT_EQ(frame[3 * 160 + 0], 0xF0);
    EXPECT_EQ(frame[3 * 160 + 1], 0x40);
    EXPECT_EQ(frame[2 * 160 + 0], 0x00);
}

TEST_F(Present, OtherDepthsCopyNothing) {
    headless::setDisplay({24, 3, 720}, kFullFrame, 0);
    present();
    for (uint8_t byte : headless::frameBuffer()) {
        ASSERT_EQ(byte, 0);
    }
    // An unsupported depth still counts as a present, though no pixel is copied.
    EXPECT_EQ(headless::presentCount(), 1);
}

}  // namespace
