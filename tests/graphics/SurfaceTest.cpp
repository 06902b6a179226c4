/*
 * Checks who owns a Surface's pixels and how colours are packed into 16 bits. The screen surface
 * is one shared object laid over the back buffer, so the tests allocate that buffer before they
 * use it. Off-screen surfaces allocate their own array, and wrapping ones borrow the caller's.
 */
#include "graphics/Surface.h"

#include <gtest/gtest.h>

#include "graphics/Colour.h"
#include "platform/BackBuffer.h"
#include "platform/headless/Headless.h"

namespace {

TEST(Surface, TheScreenSurfaceIsMadeOnceOverTheBackBuffer) {
    ASSERT_TRUE(allocateBackBuffer());
    Surface& first = GetScreenSurface();
    EXPECT_EQ(&first, &GetScreenSurface());
    EXPECT_EQ(first.width, 240);
    EXPECT_EQ(first.height, 320);
    EXPECT_EQ(first.pixels, backBuffer());
    EXPECT_FALSE(first.ownsPixels);
}

// Drawing after the buffer was freed and allocated again goes to the new one, never the old.
TEST(Surface, TheScreenSurfaceFollowsTheBackBufferItIsOver) {
    ASSERT_TRUE(allocateBackBuffer());
    Surface& screen = GetScreenSurface();
    freeBackBuffer();
    // The same object has to follow the buffer: its size drops to 0 x 0 while there is none and
    // returns after the next allocation.
    EXPECT_EQ(GetScreenSurface().pixels, nullptr);
    EXPECT_EQ(screen.width, 0);
    EXPECT_EQ(screen.height, 0);
    ASSERT_TRUE(allocateBackBuffer());
    EXPECT_EQ(GetScreenSurface().pixels, backBuffer());
    EXPECT_EQ(screen.width, 240);
    EXPECT_EQ(screen.height, 320);
}

TEST(Surface, OffScreenSurfacesOwnTheirPixelsWrappingOnesDoNot) {
    Surface owned(3, 2);
    EXPECT_TRUE(owned.ownsPixels);
    ASSERT_NE(owned.pixels, nullptr);
    owned.pixels[5] = 1;
    uint16_t pixels[6] = {};
    { Surface wrapped(pixels, 3, 2); }
    pixels[5] = 7;  // Still ours after the wrapper is gone.
    EXPECT_EQ(pixels[5], 7);
}

TEST(Surface, AFailedAllocationIsReportedAndLeavesNoPixels) {
    // The product is 2^40 pixels, which would wrap to 0 in 32 bits and look like a tiny request.
    Surface huge(1 << 20, 1 << 20);
    EXPECT_EQ(huge.pixels, nullptr);
    EXPECT_EQ(headless::messageBoxTexts(), std::vector<std::string>{"Memory allocation failed."});
}

TEST(Colour, ConversionsKeepTheirBitLayout) {
    EXPECT_EQ(colourFromComponents(255, 255, 255), 0xFFFF);
    EXPECT_EQ(colourFromComponents(231, 227, 231), 0xE71C);
    // Low bits are dropped, so blue 130 >> 3 = 16 gives 0x0010.
    EXPECT_EQ(colourFromComponents(0, 0, 130), KeyColour);
    EXPECT_EQ(colourFrom555(0x7FFF), 0xFFDF);
    EXPECT_EQ(colourFrom555(0xFFFF), 0xFFDF);
    EXPECT_EQ(colourFrom555(0x0010), KeyColour);
    // Widening leaves the low bits zero: full red is 0xF8, not 0xFF.
    EXPECT_EQ(red8(0xF800), 0xF8);
    EXPECT_EQ(green8(0x07E0), 0xFC);
    EXPECT_EQ(blue8(0x001F), 0xF8);
    EXPECT_EQ(colourFromComponents(red8(0x4208), green8(0x4208), blue8(0x4208)), 0x4208);
}

}  // namespace
