// The game's icons for the desktop's hicolor theme: the board's emblem, the four suits on an
// ivory badge, taken from the images sheet as make-assets draws it, enlarged by the largest whole
// factor that fits each size, pixel for pixel, and centred on a transparent square:
//   make-icons SOURCE-FOLDER OUTPUT-FOLDER SIZE...
// writes OUTPUT-FOLDER/<N>x<N>/apps/korvalis.png for each size N, and the emblem as an SVG
// picture of its pixels in OUTPUT-FOLDER/scalable/apps/korvalis.svg.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "graphics/Colour.h"
#include "graphics/Surface.h"
#include "tools/make-assets/ArtLayout.h"
#include "tools/make-assets/Artwork.h"
#include "tools/make-icons/ScalableIcon.h"
#include "tools/png/PngFile.h"

namespace {

// The region of the sheet, each pixel made a factor x factor block, centred on a clear square.
void drawIcon(Surface& icon, const Surface& sheet, const art::Region& region) {
    int32_t factor = std::min(icon.width / region.width, icon.height / region.height);
    int32_t left = (icon.width - region.width * factor) / 2;
    int32_t top = (icon.height - region.height * factor) / 2;
    for (int32_t k = 0; k < icon.width * icon.height; ++k) {
        icon.pixels[k] = KeyColour;
    }
    for (int32_t y = 0; y < region.height * factor; ++y) {
        for (int32_t x = 0; x < region.width * factor; ++x) {
            int32_t source = (region.y + y / factor) * sheet.width + region.x + x / factor;
            icon.pixels[(top + y) * icon.width + left + x] = sheet.pixels[source];
        }
    }
}

bool writeIcon(const Surface& sheet, int32_t size, const std::filesystem::path& output) {
    std::filesystem::path folder = output / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    Surface icon(size, size);
    if (error || icon.pixels == nullptr) {
        return false;
    }
    drawIcon(icon, sheet, art::kEmblem);
    return WritePngFile(icon, (folder / "korvalis.png").string(), true);
}

bool writeScalableIcon(const Surface& sheet, const std::filesystem::path& output) {
    std::filesystem::path folder = output / "scalable" / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream file(folder / "korvalis.svg", std::ios::binary);
    file << scalableIcon(sheet, art::kEmblem);
    file.close();
    return !error && file.good();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make-icons SOURCE-FOLDER OUTPUT-FOLDER SIZE...\n");
        return 2;
    }
    std::string problem;
    std::unique_ptr<Surface> sheet = makeImagesSheet(argv[1], problem);
    if (sheet == nullptr) {
        std::fprintf(stderr, "make-icons: %s\n", problem.c_str());
        return 1;
    }
    for (int k = 3; k < argc; ++k) {
        int32_t size = std::atoi(argv[k]);
        if (size < art::kEmblem.width || size > 1024) {
            std::fprintf(stderr, "make-icons: the emblem does not make a %s-pixel icon\n", argv[k]);
            return 2;
        }
        if (!writeIcon(*sheet, size, argv[2])) {
            std::fprintf(stderr, "make-icons: cannot write the %d-pixel icon in %s\n", size, argv[2]);
            return 1;
        }
    }
    if (!writeScalableIcon(*sheet, argv[2])) {
        std::fprintf(stderr, "make-icons: cannot write the scalable icon in %s\n", argv[2]);
        return 1;
    }
    return 0;
}
