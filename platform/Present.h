#pragma once

#include <cstdint>

// Copies the back buffer to the display, converting for its depth and layout.
void present();

// How many times the back buffer was presented since the program started, by anyone: the frame
// loop, a box, a flight.
uint32_t presentCount();

// The conversions, for a display of 8 bits and of 4 bits of grey.
uint8_t eightBitPixel(uint16_t pixel);
uint8_t greyLevel(uint16_t pixel);
