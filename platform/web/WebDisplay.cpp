#include <emscripten.h>

#include <cstring>
#include <vector>

#include "platform/BackBuffer.h"
#include "platform/Display.h"
#include "platform/KeyCodes.h"
#include "platform/web/WebLoop.h"

namespace {

constexpr int32_t kRowBytes = kScreenWidth * 2;

// What present writes into, rows of 480 bytes as the back buffer's; the RGB 5-6-5 picture the
// canvas shows, to skip frames that change nothing; and its red, green, blue and opaque bytes.
std::vector<uint8_t> gFrame;
std::vector<uint16_t> gShown;
std::vector<uint32_t> gColours;
bool gNeedsRedraw = true;

EM_JS(int, openCanvas, (), { return Module.web.openCanvas() ? 1 : 0; });

EM_JS(void, showFrame, (const uint32_t* colours, int32_t count), {
    Module.web.showFrame(HEAPU8.subarray(colours, colours + count * 4));
});

EM_JS(void, showEnded, (), { Module.web.showEnded(); });

// Each field widened by repeating its top bits, so black stays black and white white, and
// the top bits of each byte are the field again.
uint32_t colourOf(uint16_t pixel) {
    uint32_t red = (pixel >> 11) & 0x1F;
    uint32_t green = (pixel >> 5) & 0x3F;
    uint32_t blue = pixel & 0x1F;
    red = (red << 3) | (red >> 2);
    green = (green << 2) | (green >> 4);
    blue = (blue << 3) | (blue >> 2);
    return red | (green << 8) | (blue << 16) | 0xFF000000u;
}

}  // namespace

bool openDisplay() {
    if (openCanvas() == 0) {
        return false;
    }
    gFrame.assign(static_cast<size_t>(kRowBytes) * kScreenHeight, 0);
    gShown.assign(kBackBufferPixels, 0);
    gColours.assign(kBackBufferPixels, 0);
    gNeedsRedraw = true;
    return true;
}

bool openInput() {
    return !gFrame.empty();
}

void closeInput() {}

// A page cannot close itself: it says the game has ended, its turns stop, and this never
// returns: the game's stack is let go as Emscripten leaves a main that keeps the page's module
// alive, which the browser takes as no error. The end of the process that would follow would be
// one; the page has nothing left to free.
void closeDisplay() {
    gFrame.clear();
    showEnded();
    stopWebLoop();
    emscripten_exit_with_live_runtime();
}

FrameBuffer beginDraw() {
    if (gFrame.empty()) {
        return FrameBuffer{nullptr, nullptr, nullptr};
    }
    return FrameBuffer{gFrame.data(), gFrame.data(), gFrame.data() + gFrame.size()};
}

void endDraw() {
    if (gFrame.empty()) {
        return;
    }
    // The canvas keeps what it was given: an identical frame costs nothing to leave there.
    if (!gNeedsRedraw && std::memcmp(gShown.data(), gFrame.data(), gFrame.size()) == 0) {
        return;
    }
    std::memcpy(gShown.data(), gFrame.data(), gFrame.size());
    for (int32_t k = 0; k < kBackBufferPixels; ++k) {
        gColours[k] = colourOf(gShown[k]);
    }
    showFrame(gColours.data(), kBackBufferPixels);
    gNeedsRedraw = false;
}

void suspendDisplay() {}

void resumeDisplay() {
    gNeedsRedraw = true;
}

DisplayProperties displayProperties() {
    return DisplayProperties{16, 2, kRowBytes};
}

DefaultKeys defaultKeys() {
    return kDeviceKeys;
}
