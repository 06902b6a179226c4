#pragma once

#include <cstdint>

// RGB 5-6-5 colours: bits 15-11 red, 10-5 green, 4-0 blue.

constexpr uint16_t colourFromComponents(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<uint16_t>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3));
}

// Red and green move up one bit; bit 15 is ignored and the lowest green bit stays 0.
constexpr uint16_t colourFrom555(uint16_t value) {
    return static_cast<uint16_t>((value & 0x001F) + ((value & 0x7FE0) * 2));
}

constexpr int32_t red8(uint16_t colour) {
    return (colour >> 8) & 0xF8;
}

constexpr int32_t green8(uint16_t colour) {
    return (colour >> 3) & 0xFC;
}

constexpr int32_t blue8(uint16_t colour) {
    return (colour & 0x1F) * 8;
}

// The components widened to 0-255 by repeating their top bits, as image files store them, so
// white stays 255 and reading a file back gives the same 16-bit colour.
constexpr uint8_t wideRed8(uint16_t colour) {
    return static_cast<uint8_t>(red8(colour) | (red8(colour) >> 5));
}

constexpr uint8_t wideGreen8(uint16_t colour) {
    return static_cast<uint8_t>(green8(colour) | (green8(colour) >> 6));
}

constexpr uint8_t wideBlue8(uint16_t colour) {
    return static_cast<uint8_t>(blue8(colour) | (blue8(colour) >> 5));
}

// Sprite copies skip source pixels of exactly this value; everything else draws it as dark blue.
constexpr uint16_t KeyColour = 0x0010;

constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kBlack = 0x0000;
constexpr uint16_t kFaceColour = 0xE71C;
constexpr uint16_t kDarkEdge = 0x4208;
constexpr uint16_t kLightGrey = 0xC618;
constexpr uint16_t kMiddleGrey = 0xA514;
constexpr uint16_t kDarkGrey = 0x8410;
constexpr uint16_t kNearWhite = 0xF7BE;
constexpr uint16_t kGreen = 0x07E0;
constexpr uint16_t kBlue = 0x001F;
constexpr uint16_t kRed = 0xF800;
