#pragma once

#include <cstdint>

// Reads a 16- or 24-bit Windows bitmap, stored bottom row first, into RGB 5-6-5 pixels, top row
// first. The name is a bare file name, looked for in "\Windows" first and then in the install
// folder when that is known. Images of other depths are refused.
//
// When pixels is null, an array of width x height pixels is allocated and handed back (the
// caller owns it); otherwise the caller's array, which holds capacity pixels, is filled, and an
// image that does not fit is refused. Any failure closes the file, releases what was allocated
// and returns false.
bool LoadBitmapFile(const char16_t* name, int32_t& width, int32_t& height, uint16_t*& pixels,
                    int32_t capacity = 0);
