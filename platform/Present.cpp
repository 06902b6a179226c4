/*
 * Copies the 16-bit back buffer into the frame buffer that beginDraw() hands out, choosing the
 * conversion by the display's bits per pixel. Sixteen bits are copied as they stand, by the
 * fastest way the pitches allow; eight and four bits are packed in a fixed order that takes no
 * notice of the pitches. The drawing goes through fits() first, so that nothing is written outside
 * the frame's memory. The work lies between beginDraw() and endDraw(), and present() calls both
 * even when there is nothing to draw into.
 */
#include "platform/Present.h"

#include <cstring>

#include "platform/BackBuffer.h"
#include "platform/Display.h"

namespace {

constexpr int64_t kRowBytes = kScreenWidth * 2;

// Whether count bytes at the given offset from the first pixel lie inside the frame buffer.
bool fits(const FrameBuffer& frame, int64_t offset, int64_t count) {
    // Counted from the start of the memory, not from the first pixel: with negative pitches the
    // offsets are negative and still valid as long as they do not pass begin.
    int64_t start = (frame.firstPixel - frame.begin) + offset;
    return start >= 0 && count >= 0 && start + count <= frame.end - frame.begin;
}

// A pixel outside the memory is dropped and the others are still drawn. The copy through memcpy
// also works at an address that is not aligned for 16 bits.
void storePixel(const FrameBuffer& frame, int64_t offset, uint16_t pixel) {
    if (fits(frame, offset, 2)) {
        std::memcpy(frame.firstPixel + offset, &pixel, 2);
    }
}

// Any layout: pixel by pixel, both pitches with their lowest bit cleared.
void copyByPitches(const FrameBuffer& frame, const uint16_t* pixels, int32_t xPitch, int32_t yPitch) {
    // Clearing the bit rounds down, for negative pitches too: 3 becomes 2 and -3 becomes -4.
    int64_t stepX = xPitch & ~1;
    int64_t stepY = yPitch & ~1;
    for (int32_t y = 0; y < kScreenHeight; ++y) {
        int64_t offset = y * stepY;
        for (int32_t x = 0; x < kScreenWidth; ++x) {
            storePixel(frame, offset, pixels[y * kScreenWidth + x]);
            offset += stepX;
        }
    }
}

// Checks nothing itself: the caller must have made sure that the last row still fits.
void copyRows(const FrameBuffer& frame, const uint16_t* pixels, int64_t rowDistance) {
    for (int32_t y = 0; y < kScreenHeight; ++y) {
        std::memcpy(frame.firstPixel + y * rowDistance, pixels + y * kScreenWidth, kRowBytes);
    }
}

void presentSixteenBits(const FrameBuffer& frame, const uint16_t* pixels, const DisplayProperties& display) {
    // Every row but the last counts with its full pitch, the last one only with its pixels, so a
    // frame without padding after its last row still passes.
    int64_t lastRowEnd = (kScreenHeight - 1) * int64_t{display.yPitch} + kRowBytes;
    bool rowsFit = fits(frame, 0, lastRowEnd);
    // Here the rows follow each other without a gap, so one copy takes them all.
    if (display.xPitch == 2 && display.yPitch == kRowBytes && rowsFit) {
        std::memcpy(frame.firstPixel, pixels, kBackBufferPixels * 2);
    } else if (display.xPitch == 2 && display.yPitch == 512 && rowsFit) {
        copyRows(frame, pixels, 512);
    } else {
        // Also the way for a known layout that does not fit as a whole, since each pixel is
        // checked on its own.
        copyByPitches(frame, pixels, display.xPitch, display.yPitch);
    }
}

// One byte a pixel, in the back buffer's own order. A frame too small for the whole picture gets
// nothing.
void presentEightBits(const FrameBuffer& frame, const uint16_t* pixels) {
    if (!fits(frame, 0, kBackBufferPixels)) {
        return;
    }
    for (int32_t k = 0; k < kBackBufferPixels; ++k) {
        frame.firstPixel[k] = eightBitPixel(pixels[k]);
    }
}

// Two pixels a byte, turned a quarter: row k of the display is column k of the back buffer,
// read from the bottom up.
void presentFourBits(const FrameBuffer& frame, const uint16_t* pixels) {
    constexpr int32_t kBytesPerRow = kScreenHeight / 2;
    if (!fits(frame, 0, int64_t{kScreenWidth} * kBytesPerRow)) {
        return;
    }
    for (int32_t k = 0; k < kScreenWidth; ++k) {
        uint8_t* row = frame.firstPixel + k * kBytesPerRow;
        for (int32_t j = 0; j < kBytesPerRow; ++j) {
            // The first byte of a row takes the bottom pixel of the column as its high half and
            // the one above it as its low half; the last byte ends with rows 1 and 0.
            uint8_t high = greyLevel(pixels[(kScreenHeight - 1 - 2 * j) * kScreenWidth + k]);
            uint8_t low = greyLevel(pixels[(kScreenHeight - 2 - 2 * j) * kScreenWidth + k]);
            row[j] = static_cast<uint8_t>((high << 4) | low);
        }
    }
}

}  // namespace

// Takes the top two bits of red, three of green and two of blue. Red and green overlap in bit 5,
// so the sum carries: 0xFFFF gives 0x60 + 0x38 + 3 = 0x9B, where combining the bits would give
// 0x7B.
uint8_t eightBitPixel(uint16_t pixel) {
    // The three fields are added, not combined bit by bit.
    return static_cast<uint8_t>(((pixel >> 9) & 0x60) + ((pixel >> 5) & 0x38) + ((pixel >> 3) & 3));
}

// White gives (31 + 63 + 31) >> 3 = 15, so the result fits in four bits. Green has one bit more
// and so weighs double: full green gives 7, full red 3.
uint8_t greyLevel(uint16_t pixel) {
    int32_t red = (pixel >> 11) & 0x1F;
    int32_t green = (pixel >> 5) & 0x3F;
    int32_t blue = pixel & 0x1F;
    return static_cast<uint8_t>((red + green + blue) >> 3);
}

namespace {

uint32_t gPresents = 0;

}  // namespace

uint32_t presentCount() {
    return gPresents;
}

void present() {
    // Counted before the frame is asked for, so a call that finds nothing to draw into counts as
    // well.
    ++gPresents;
    DisplayProperties display = displayProperties();
    FrameBuffer frame = beginDraw();
    const uint16_t* pixels = backBuffer();
    if (frame.firstPixel != nullptr && pixels != nullptr) {
        switch (display.bitsPerPixel) {
            case 16:
                presentSixteenBits(frame, pixels, display);
                break;
            case 8:
                presentEightBits(frame, pixels);
                break;
            case 4:
                presentFourBits(frame, pixels);
                break;
            default:
                break;
        }
    }
    endDraw();
}
