/*
 * Turns a bitmap file into RGB 5-6-5 pixels in stages, each of which can refuse the file.
 * openImage finds it, readLayout checks both headers and fills Layout with the sizes, readImage
 * reads palette and pixel data into one buffer, and convertRows flips and converts the rows. The
 * order matters: each read continues where the last one stopped, and the buffer is allocated only
 * after readLayout has accepted the sizes.
 */
#include "graphics/BitmapFile.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "graphics/Colour.h"
#include "platform/InstallFolder.h"
#include "platform/Files.h"

namespace {

constexpr uint32_t kFileHeaderBytes = 14;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr int32_t kLargestSide = 8192;

uint32_t read16(const uint8_t* bytes) {
    return bytes[0] | (bytes[1] << 8);
}

uint32_t read32(const uint8_t* bytes) {
    // Built byte by byte, low byte first, so neither the alignment of the buffer nor the byte
    // order of the processor matters.
    return read16(bytes) | (read16(bytes + 2) << 16);
}

DeviceFile* openInFolder(const char16_t* folder, const char16_t* name) {
    std::u16string path = std::u16string(folder) + u"\\" + name;
    return openFileForReading(path.c_str());
}

// The system folder comes first; the install folder only when the installation recorded it.
DeviceFile* openImage(const char16_t* name) {
    DeviceFile* file = openInFolder(u"\\Windows", name);
    if (file == nullptr && installFolderKnown()) {
        file = openInFolder(installFolder(), name);
    }
    return file;
}

bool readAll(DeviceFile* file, void* into, uint32_t count) {
    uint32_t got = 0;
    // A short read counts as a failure, so a truncated file is refused; a count of zero, as for an
    // absent palette, succeeds without touching the file.
    return count == 0 || (readFile(file, into, count, &got) && got == count);
}

// What the headers say, with the sizes worked out in 64 bits so that nothing overflows.
struct Layout {
    uint32_t dataOffset;
    int32_t width, height;
    uint32_t bitsPerPixel;
    uint64_t paletteBytes, dataBytes;
};

// The depths whose pixels are converted. Any other would load as a black picture, which is no
// picture: it fails like a damaged file.
bool isConvertedDepth(uint32_t bitsPerPixel) {
    return bitsPerPixel == 16 || bitsPerPixel == 24;
}

// 16- and 24-bit pictures need no palette; one they declare is skipped.
uint64_t paletteBytes(uint32_t coloursUsed) {
    // Only the low 16 bits count, which keeps the palette to at most 262140 bytes.
    return 4 * uint64_t{coloursUsed & 0xFFFF};
}

// Sizes are checked against the file before anything is allocated from them.
bool readLayout(DeviceFile* file, uint8_t* info, Layout& layout) {
    uint8_t head[kFileHeaderBytes];
    if (!readAll(file, head, kFileHeaderBytes) || read16(head) != 0x4D42 || read16(head + 6) != 0 ||
        read16(head + 8) != 0) {
        return false;
    }
    if (!readAll(file, info, kInfoHeaderBytes) || read32(info) != kInfoHeaderBytes) {
        return false;
    }
    layout.dataOffset = read32(head + 10);
    layout.width = static_cast<int32_t>(read32(info + 4));
    layout.height = static_cast<int32_t>(read32(info + 8));
    // A negative height, the mark of a top-down picture, is refused here, so convertRows can rely
    // on bottom-up rows.
    if (layout.width <= 0 || layout.width > kLargestSide || layout.height <= 0 || layout.height > kLargestSide) {
        return false;
    }
    uint64_t planes = read16(info + 12);
    layout.bitsPerPixel = read16(info + 14);
    if (!isConvertedDepth(layout.bitsPerPixel)) {
        return false;
    }
    layout.paletteBytes = paletteBytes(read32(info + 32));
    // Bits per row rounded up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so 4 words
    // or 16 bytes. A plane count of 0 gives 0 bytes and is refused below; a count above 1 only
    // makes the block larger than what convertRows reads.
    uint64_t rowBytes = (layout.bitsPerPixel * planes * static_cast<uint64_t>(layout.width) + 31) / 32 * 4;
    layout.dataBytes = rowBytes * static_cast<uint64_t>(layout.height);
    uint64_t fileBytes = getFileSize(file);
    return layout.dataBytes != 0 && fileBytes != kNoFileSize &&
           layout.paletteBytes + layout.dataBytes <= fileBytes;
}

// File rows run bottom-up; each is padded to a multiple of 4 bytes.
void convertRows(const uint8_t* data, const Layout& layout, uint16_t* pixels) {
    uint32_t bytesPerPixel = layout.bitsPerPixel / 8;
    size_t stride = (static_cast<size_t>(layout.width) * bytesPerPixel + 3) & ~size_t{3};
    for (int32_t y = 0; y < layout.height; ++y) {
        const uint8_t* in = data + static_cast<size_t>(layout.height - 1 - y) * stride;
        uint16_t* out = pixels + static_cast<size_t>(y) * static_cast<size_t>(layout.width);
        for (int32_t x = 0; x < layout.width; ++x, in += bytesPerPixel) {
            // A 24-bit pixel is stored blue, green, red, hence the reversed indexes.
            out[x] = layout.bitsPerPixel == 24 ? colourFromComponents(in[2], in[1], in[0])
                                               : colourFrom555(static_cast<uint16_t>(read16(in)));
        }
    }
}

bool readImage(DeviceFile* file, int32_t& width, int32_t& height, uint16_t*& pixels, int32_t capacity) {
    uint8_t info[kInfoHeaderBytes];
    Layout layout{};
    if (!readLayout(file, info, layout)) {
        return false;
    }
    // One buffer takes the header, the palette and the pixel data.
    size_t bufferBytes = kInfoHeaderBytes + layout.paletteBytes + layout.dataBytes;
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[bufferBytes]);
    if (buffer == nullptr) {
        return false;
    }
    std::memcpy(buffer.get(), info, kInfoHeaderBytes);
    uint8_t* data = buffer.get() + kInfoHeaderBytes + layout.paletteBytes;
    // A data offset of 0 means the pixels follow the palette directly, so the file position is
    // left where the palette read ended.
    if (!readAll(file, buffer.get() + kInfoHeaderBytes, static_cast<uint32_t>(layout.paletteBytes)) ||
        (layout.dataOffset != 0 && !setFilePosition(file, layout.dataOffset)) ||
        !readAll(file, data, static_cast<uint32_t>(layout.dataBytes))) {
        return false;
    }
    int64_t count = int64_t{layout.width} * layout.height;
    // With the default capacity of 0, an array passed in by the caller is refused for every image.
    if (pixels != nullptr && count > capacity) {
        return false;
    }
    uint16_t* into = pixels != nullptr ? pixels : new (std::nothrow) uint16_t[static_cast<size_t>(count)]();
    if (into == nullptr) {
        return false;
    }
    convertRows(data, layout, into);
    // The results are set only once nothing can fail any more, so a refused file leaves the
    // caller's size and pointer as they were.
    width = layout.width;
    height = layout.height;
    pixels = into;
    return true;
}

}  // namespace

bool LoadBitmapFile(const char16_t* name, int32_t& width, int32_t& height, uint16_t*& pixels, int32_t capacity) {
    if (name == nullptr) {
        return false;
    }
    DeviceFile* file = openImage(name);
    if (file == nullptr) {
        return false;
    }
    // readImage returns early from several places without closing the file; this single close
    // covers them all.
    bool loaded = readImage(file, width, height, pixels, capacity);
    closeFile(file);
    return loaded;
}
