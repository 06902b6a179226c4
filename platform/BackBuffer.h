#pragma once

#include <cstdint>

constexpr int32_t kScreenWidth = 240;
constexpr int32_t kScreenHeight = 320;
constexpr int32_t kBackBufferPixels = kScreenWidth * kScreenHeight;

// The 240 x 320 back buffer of 16-bit pixels, rows of 480 bytes from the top. The entry
// routine allocates it before the first frame and the exit frees it.
bool allocateBackBuffer();
void freeBackBuffer();

// Null before allocation and after it was freed.
uint16_t* backBuffer();
