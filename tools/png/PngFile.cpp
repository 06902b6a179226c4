/*
 * Carries pictures between 16-bit surfaces, RGBA bytes and PNG files. Both directions go through
 * libpng's png_image, which needs its version set before the first call and is freed once the work
 * is over.
 */
#include "tools/png/PngFile.h"

#include <png.h>

#include <cstdint>
#include <vector>

#include "graphics/Colour.h"
#include "graphics/Surface.h"

bool WritePngFile(const Surface& surface, const std::string& hostPath, bool keyTransparent) {
    if (surface.pixels == nullptr || surface.width <= 0 || surface.height <= 0) {
        return false;
    }
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(surface.width) * static_cast<size_t>(surface.height) * 4);
    for (int32_t k = 0; k < surface.width * surface.height; ++k) {
        uint16_t pixel = surface.pixels[k];
        bool clear = keyTransparent && pixel == KeyColour;
        // A clear pixel loses its colour as well as its opacity, so the key colour never reaches
        // the file.
        rgba.insert(rgba.end(), {clear ? uint8_t{0} : wideRed8(pixel), clear ? uint8_t{0} : wideGreen8(pixel),
                                 clear ? uint8_t{0} : wideBlue8(pixel), clear ? uint8_t{0} : uint8_t{255}});
    }
    // The library's simple interface reports every failure by its result, without a long jump.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.width);
    image.height = static_cast<png_uint_32>(surface.height);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells the library that the rows follow each other without gaps.
    bool written = png_image_write_to_file(&image, hostPath.c_str(), 0, rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}

bool ReadPngFile(const std::string& hostPath, int32_t& width, int32_t& height, std::vector<uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, hostPath.c_str()) == 0) {
        return false;
    }
    // Set after the header is read, which fills in the file's own format, and before the size is
    // computed, which depends on it: four bytes a pixel here.
    image.format = PNG_FORMAT_RGBA;
    rgba.assign(PNG_IMAGE_SIZE(image), 0);
    bool read = png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
    // The size is handed out even when decoding the pixels failed, so only the result tells
    // whether rgba is usable. A failure at the header leaves all three outputs as they were.
    width = static_cast<int32_t>(image.width);
    height = static_cast<int32_t>(image.height);
    png_image_free(&image);
    return read;
}
