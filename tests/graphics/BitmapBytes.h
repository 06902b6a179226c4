#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes of a bitmap file, header field by field, so that a test can spoil any one of them.
struct BitmapBytes {
    uint16_t type = 0x4D42;
    uint16_t reserved1 = 0;
    uint16_t reserved2 = 0;
    uint32_t dataOffset = 0;
    uint32_t headerSize = 40;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 1;
    uint16_t bitsPerPixel = 24;
    uint32_t coloursUsed = 0;
    std::string palette;
    std::string data;  // the rows as stored, bottom row first, with their filling

    std::string bytes() const {
        std::string out;
        auto put = [&out](uint32_t value, int count) {
            for (int k = 0; k < count; ++k) {
                out += static_cast<char>((value >> (8 * k)) & 0xFF);
            }
        };
        put(type, 2);
        put(54 + static_cast<uint32_t>(palette.size() + data.size()), 4);
        put(reserved1, 2);
        put(reserved2, 2);
        put(dataOffset, 4);
        put(headerSize, 4);
        put(static_cast<uint32_t>(width), 4);
        put(static_cast<uint32_t>(height), 4);
        put(planes, 2);
        put(bitsPerPixel, 2);
        for (int k = 0; k < 4; ++k) {
            put(0, 4);  // compression, image size, resolution
        }
        put(coloursUsed, 4);
        put(0, 4);
        return out + palette + data;
    }
};

// A 24-bit row of (blue, green, red) pixels padded to a multiple of 4 bytes.
inline std::string row24(const std::vector<std::vector<uint8_t>>& pixels) {
    std::string row;
    for (const auto& bgr : pixels) {
        row += static_cast<char>(bgr[0]);
        row += static_cast<char>(bgr[1]);
        row += static_cast<char>(bgr[2]);
    }
    row.resize((row.size() + 3) / 4 * 4, '\0');
    return row;
}

inline std::string row16(const std::vector<uint16_t>& pixels) {
    std::string row;
    for (uint16_t p : pixels) {
        row += static_cast<char>(p & 0xFF);
        row += static_cast<char>(p >> 8);
    }
    row.resize((row.size() + 3) / 4 * 4, '\0');
    return row;
}
