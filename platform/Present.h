#pragma once

#include <cstdint>

// Copies the back buffer to the display, converting for its depth and layout.
void present();

// The conversions, for a display of 8 bits and of 4 bits of grey.
uint8_t eightBitPixel(uint16_t pixel);
uint8_t greyLevel(uint16_t pixel);
