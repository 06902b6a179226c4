#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Surface;

// Writes the surface to a PNG file on the host, 8 bits a component. With keyTransparent the
// pixels of the key colour are fully transparent, as sprite copies leave them; every other
// pixel is opaque. False when the surface has no pixels or the file cannot be written.
bool WritePngFile(const Surface& surface, const std::string& hostPath, bool keyTransparent);

// Reads a PNG file on the host as 8-bit RGBA rows from the top. False when it cannot be read.
bool ReadPngFile(const std::string& hostPath, int32_t& width, int32_t& height, std::vector<uint8_t>& rgba);
