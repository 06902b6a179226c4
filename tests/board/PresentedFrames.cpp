#include "tests/board/PresentedFrames.h"

#include "platform/BackBuffer.h"

namespace {

bool gRecording = false;
std::vector<std::vector<uint16_t>> gFrames;

}  // namespace

// The board tests are linked with present() wrapped (CMakeLists.txt): every call made by the
// game comes here, goes on to the real one and then keeps what was shown.
extern "C" void __real__Z7presentv();

extern "C" void __wrap__Z7presentv() {
    __real__Z7presentv();
    const uint16_t* pixels = backBuffer();
    if (gRecording && pixels != nullptr) {
        gFrames.emplace_back(pixels, pixels + kBackBufferPixels);
    }
}

PresentedFrames::PresentedFrames() {
    gFrames.clear();
    gRecording = true;
}

PresentedFrames::~PresentedFrames() {
    gRecording = false;
    gFrames.clear();
}

const std::vector<std::vector<uint16_t>>& PresentedFrames::frames() const {
    return gFrames;
}
