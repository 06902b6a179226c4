#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Surface;

// A 24-bit Windows bitmap, rows bottom-up, in the layout LoadBitmapFile accepts. Each 5- or
// 6-bit component is widened by repeating its top bits, so reading the file back gives the
// same 16-bit pixels (the key colour 0x0010 comes out as blue 132).
std::vector<uint8_t> EncodeBitmapFile(const uint16_t* pixels, int32_t width, int32_t height);

// Writes the surface to a file on the host, for the asset generator, the tools and screenshots.
bool WriteBitmapFile(const Surface& surface, const std::string& hostPath);
