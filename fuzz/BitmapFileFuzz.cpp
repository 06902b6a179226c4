// Any bytes as an image file: loading never crashes, never reads or writes out of bounds and
// never allocates from unchecked header fields; a loaded image has a size within the limits.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "graphics/BitmapFile.h"

namespace {

std::filesystem::path imageFile() {
    static std::filesystem::path file = [] {
        // A memory-backed folder where there is one: every input is written to a file.
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::filesystem::path root = base / ("korvalis-fuzz-bitmap-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "Windows");
        setenv("KORVALIS_ROOT", root.c_str(), 1);
        return root / "Windows" / "fuzz.bmp";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(imageFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    int32_t width = 0;
    int32_t height = 0;
    uint16_t* pixels = nullptr;
    if (LoadBitmapFile(u"fuzz.bmp", width, height, pixels)) {
        std::unique_ptr<uint16_t[]> owned(pixels);
        if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
            std::abort();
        }
        volatile uint16_t last = pixels[width * height - 1];
        (void)last;
    }
    uint16_t small[64];
    uint16_t* into = small;
    if (LoadBitmapFile(u"fuzz.bmp", width, height, into, 64) && (into != small || width * height > 64)) {
        std::abort();
    }
    return 0;
}
