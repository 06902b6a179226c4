/*
 * Builds a complete 24-bit bitmap in memory, headers first and then the rows from the bottom up,
 * and optionally writes it to disk. The put helpers append to one growing byte vector, so the
 * order of the calls is the file layout. An empty vector means the input was refused.
 */
#include "graphics/BitmapWriter.h"

#include <fstream>

#include "graphics/Colour.h"
#include "graphics/Surface.h"

namespace {

void put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

void putHeaders(std::vector<uint8_t>& out, int32_t width, int32_t height, uint32_t dataBytes) {
    put16(out, 0x4D42);
    // 54 is the 14-byte file header plus the 40-byte info header, and so also the offset of the
    // pixels.
    put32(out, 54 + dataBytes);
    put32(out, 0);  // both reserved fields
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(width));
    put32(out, static_cast<uint32_t>(height));
    put16(out, 1);
    put16(out, 24);
    for (int k = 0; k < 6; ++k) {
        put32(out, 0);  // compression, image size, resolution, colours used, important colours
    }
}

void putPixel(std::vector<uint8_t>& out, uint16_t pixel) {
    out.push_back(wideBlue8(pixel));
    out.push_back(wideGreen8(pixel));
    out.push_back(wideRed8(pixel));
}

}  // namespace

std::vector<uint8_t> EncodeBitmapFile(const uint16_t* pixels, int32_t width, int32_t height) {
    std::vector<uint8_t> out;
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return out;
    }
    // Rounded up to a multiple of 4: a width of 5 gives 15 bytes of pixels and a row of 16, so one
    // zero byte is added after each row.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    putHeaders(out, width, height, rowBytes * static_cast<uint32_t>(height));
    for (int32_t y = height - 1; y >= 0; --y) {
        const uint16_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int32_t x = 0; x < width; ++x) {
            putPixel(out, row[x]);
        }
        out.resize(out.size() + (rowBytes - static_cast<uint32_t>(width) * 3), 0);
    }
    return out;
}

bool WriteBitmapFile(const Surface& surface, const std::string& hostPath) {
    std::vector<uint8_t> bytes = EncodeBitmapFile(surface.pixels, surface.width, surface.height);
    if (bytes.empty()) {
        return false;
    }
    std::ofstream file(hostPath, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // If the file could not be opened, the write does nothing and the failed stream gives false.
    return static_cast<bool>(file);
}
