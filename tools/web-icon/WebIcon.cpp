// Draws the web page's icons: the game's emblem, scaled by a whole number, on the blue of the
// splash, as PNG files of the sizes a phone's home screen asks for. The emblem stays inside the
// middle circle that a phone may cut the icon to.
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "graphics/Colour.h"
#include "graphics/Surface.h"
#include "tools/make-assets/ArtLayout.h"
#include "tools/make-assets/Artwork.h"

namespace {

// The components stand in the order a PNG row has them, because pngBytes copies whole rows of
// these as raw bytes.
struct Rgb {
    uint8_t red, green, blue;
};

// Repeats the top bits of each component in the low ones, so full strength stays full: 31 becomes
// 255, not 248, and 16 becomes 132.
Rgb rgbOf(uint16_t pixel) {
    uint32_t red = (pixel >> 11) & 0x1F;
    uint32_t green = (pixel >> 5) & 0x3F;
    uint32_t blue = pixel & 0x1F;
    return Rgb{static_cast<uint8_t>((red << 3) | (red >> 2)), static_cast<uint8_t>((green << 2) | (green >> 4)),
               static_cast<uint8_t>((blue << 3) | (blue >> 2))};
}

void appendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

// The length counts the body alone, while the checksum covers type and body, hence the two joined
// before crc32. The type must have four characters.
void appendChunk(std::string& out, const char* type, const std::string& body) {
    appendBigEndian(out, static_cast<uint32_t>(body.size()));
    std::string typed = std::string(type, 4) + body;
    out += typed;
    appendBigEndian(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                     static_cast<uInt>(typed.size()))));
}

// Rows of red, green and blue bytes, each after a filter byte of 0.
bool pngBytes(const std::vector<Rgb>& pixels, uint32_t size, std::string& out) {
    std::string rows;
    for (uint32_t y = 0; y < size; ++y) {
        rows += '\0';
        rows.append(reinterpret_cast<const char*>(&pixels[y * size]), size * 3);
    }
    // Starts as the room for the worst case; compress2 then replaces it with the length used, and
    // the resize below cuts off the unused tail.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                  static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION) != Z_OK) {
        return false;
    }
    packed.resize(packedSize);
    std::string header;
    appendBigEndian(header, size);
    appendBigEndian(header, size);
    // The length is given because the bytes contain nulls, at the first of which a plain literal
    // would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits a channel, colour, no interlace
    out = "\x89PNG\r\n\x1a\n";
    // PNG wants IHDR first and IEND last.
    appendChunk(out, "IHDR", header);
    appendChunk(out, "IDAT", packed);
    appendChunk(out, "IEND", "");
    return true;
}

std::vector<Rgb> drawIcon(const Surface& sheet, uint32_t size) {
    const art::Region& emblem = art::kEmblem;
    // The top left pixel of the splash title's region gives the colour around the emblem.
    Rgb background = rgbOf(sheet.pixels[art::kSplashTitle.y * sheet.width + art::kSplashTitle.x]);
    std::vector<Rgb> pixels(static_cast<size_t>(size) * size, background);
    // Six tenths of the side, divided by the emblem's width and rounded down: 192 allows 115
    // pixels, so an emblem 32 wide would be drawn 3 times as large, and at 512, which allows 307,
    // 9 times.
    auto scale = static_cast<int32_t>(size * 6 / 10 / emblem.width);
    int32_t left = (static_cast<int32_t>(size) - emblem.width * scale) / 2;
    int32_t top = (static_cast<int32_t>(size) - emblem.height * scale) / 2;
    for (int32_t y = 0; y < emblem.height * scale; ++y) {
        for (int32_t x = 0; x < emblem.width * scale; ++x) {
            // Dividing by the scale repeats each source pixel as a square: at scale 3, x 0 to 2
            // all read column 0.
            uint16_t pixel = sheet.pixels[(emblem.y + y / scale) * sheet.width + emblem.x + x / scale];
            if (pixel != KeyColour) {
                pixels[(top + y) * size + left + x] = rgbOf(pixel);
            }
        }
    }
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: korvalis-web-icon SOURCE-FOLDER OUTPUT-FOLDER\n");
        return 2;
    }
    std::string problem;
    std::unique_ptr<Surface> sheet = makeImagesSheet(argv[1], problem);
    if (sheet == nullptr) {
        std::fprintf(stderr, "korvalis-web-icon: %s\n", problem.c_str());
        return 1;
    }
    for (uint32_t size : {192u, 512u}) {
        std::string bytes;
        std::string path = std::string(argv[2]) + "/icon-" + std::to_string(size) + ".png";
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        // The order matters: drawing fills the bytes before they are written, and the flush brings
        // out errors that buffering would hide. A failure ends the program, and an icon already
        // written stays.
        if (!pngBytes(drawIcon(*sheet, size), size, bytes) || !(file << bytes) || !file.flush()) {
            std::fprintf(stderr, "korvalis-web-icon: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
