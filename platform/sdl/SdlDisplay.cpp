/*
 * Shows the game's frames in an SDL window, at the depth chosen in the options. The game draws
 * into gFrame between beginDraw and endDraw; endDraw expands those bytes to RGB 5-6-5 in
 * gExpanded, compares them with gShown and uploads only a changed picture or one that needs a
 * redraw. showTexture then draws the texture at a whole scale, centred. openDisplay needs the
 * window to exist already and sizes the buffers; closeDisplay destroys the window too.
 */
#include <cstring>
#include <vector>

#include "platform/BackBuffer.h"
#include "platform/Display.h"
#include "platform/KeyCodes.h"
#include "platform/InstanceLock.h"
#include "platform/sdl/SdlOptions.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/sdl/SdlWakeUps.h"

namespace {

// What present writes into: the texture's own layout at 16 bits, or the bytes an 8-bit or a
// 4-bit display would hold.
std::vector<uint8_t> gFrame;
// The RGB 5-6-5 picture the window shows, to skip frames that change nothing.
std::vector<uint16_t> gShown;
// The current frame as RGB 5-6-5 with rows of kScreenWidth pixels and no padding, whatever the
// depth of gFrame.
std::vector<uint16_t> gExpanded;

// Spreads the levels 0 to 15 over the full range of each channel: 15 gives 31 and 63, 8 gives 16
// and 33. Blue has five bits like red and shares its value.
uint16_t greyPixel(int level) {
    int red = level * 31 / 15;
    int green = level * 63 / 15;
    return static_cast<uint16_t>((red << 11) | (green << 5) | red);
}

// An 8-bit display holds three bits of red, three of green and two of blue.
uint16_t paletteColour(uint8_t value) {
    int red = (value >> 5) & 7;
    int green = (value >> 2) & 7;
    int blue = value & 3;
    // Multiplying before dividing makes the highest value reach full strength: 0xE0 has red 7,
    // which becomes 31, and so 0xF800.
    return static_cast<uint16_t>(((red * 31 / 7) << 11) | ((green * 63 / 7) << 5) | (blue * 31 / 3));
}

void expandEightBits() {
    for (int k = 0; k < kBackBufferPixels; ++k) {
        gExpanded[k] = paletteColour(gFrame[k]);
    }
}

// Undoes the quarter turn: display row k is back-buffer column k, from the bottom up.
void expandFourBits() {
    constexpr int kBytesPerRow = kScreenHeight / 2;
    for (int k = 0; k < kScreenWidth; ++k) {
        for (int j = 0; j < kBytesPerRow; ++j) {
            uint8_t pair = gFrame[k * kBytesPerRow + j];
            // The high half of a byte is the lower of its two pixels: byte 0 of display row k
            // fills column k in picture rows 319 and 318, byte 159 in rows 1 and 0.
            gExpanded[(kScreenHeight - 1 - 2 * j) * kScreenWidth + k] = greyPixel(pair >> 4);
            gExpanded[(kScreenHeight - 2 - 2 * j) * kScreenWidth + k] = greyPixel(pair & 15);
        }
    }
}

void expandSixteenBits(int pitch) {
    for (int y = 0; y < kScreenHeight; ++y) {
        // Copied row by row because the texture's pitch may be longer than a row of pixels;
        // gExpanded has no such padding.
        std::memcpy(&gExpanded[y * kScreenWidth], &gFrame[y * pitch], kScreenWidth * 2);
    }
}

size_t frameBytes() {
    switch (sdlOptions().depth) {
        case 8:
            return kBackBufferPixels;
        case 4:
            return kBackBufferPixels / 2;
        default:
            // Valid only once openDisplay has learned the pitch from the texture.
            return static_cast<size_t>(sdlScreen().texturePitch) * kScreenHeight;
    }
}

}  // namespace

SdlScreen& sdlScreen() {
    static SdlScreen screen;
    return screen;
}

int wholeScale(int width, int height) {
    // The tighter direction decides: 730 x 700 holds three widths but two heights, so the scale is
    // 2.
    int scale = width / kScreenWidth < height / kScreenHeight ? width / kScreenWidth : height / kScreenHeight;
    return scale < 1 ? 1 : scale;
}

SDL_Rect letterbox(int windowWidth, int windowHeight) {
    int scale = wholeScale(windowWidth, windowHeight);
    int width = kScreenWidth * scale;
    int height = kScreenHeight * scale;
    // A 500 x 700 window gets a 480 x 640 picture at 10, 30. In a window smaller than the picture
    // the offsets turn negative and the edges are cut off evenly.
    return SDL_Rect{(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

void showTexture() {
    SdlScreen& screen = sdlScreen();
    if (screen.renderer == nullptr) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(screen.renderer, &width, &height);
    SDL_Rect picture = letterbox(width, height);
    SDL_SetRenderDrawColor(screen.renderer, 0, 0, 0, 255);
    // Clears the whole output to black first, so the borders around the picture hold nothing from
    // an earlier size.
    SDL_RenderClear(screen.renderer);
    SDL_RenderCopy(screen.renderer, screen.texture, nullptr, &picture);
    SDL_RenderPresent(screen.renderer);
    screen.needsRedraw = false;
}

bool openDisplay() {
    SdlScreen& screen = sdlScreen();
    if (screen.window == nullptr) {
        return false;
    }
    screen.renderer = SDL_CreateRenderer(screen.window, -1, SDL_RENDERER_SOFTWARE);
    if (screen.renderer == nullptr) {
        return false;
    }
    screen.texture = SDL_CreateTexture(screen.renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                       kScreenWidth, kScreenHeight);
    void* pixels = nullptr;
    // Locked only to learn the pitch, which must be known before frameBytes sizes the buffer and
    // displayProperties reports the row length.
    if (screen.texture == nullptr || SDL_LockTexture(screen.texture, nullptr, &pixels, &screen.texturePitch) != 0) {
        return false;
    }
    SDL_UnlockTexture(screen.texture);
    gFrame.assign(frameBytes(), 0);
    gExpanded.assign(kBackBufferPixels, 0);
    gShown.assign(kBackBufferPixels, 0);
    return true;
}

bool openInput() {
    return sdlScreen().window != nullptr;
}

void closeInput() {}

void closeDisplay() {
    SdlScreen& screen = sdlScreen();
    // The texture goes before the renderer that owns it, and the renderer before its window. The
    // null checks let this also clear up after an openDisplay that stopped halfway.
    if (screen.texture != nullptr) {
        SDL_DestroyTexture(screen.texture);
    }
    if (screen.renderer != nullptr) {
        SDL_DestroyRenderer(screen.renderer);
    }
    if (screen.window != nullptr) {
        SDL_DestroyWindow(screen.window);
    }
    // Null pointers make a later showTexture or endDraw return without drawing.
    screen = SdlScreen{};
    // The display goes only when the program ends: a later copy may then start afresh. The thread
    // that watches the instance socket ends first.
    stopWakeUps();
    releaseInstance();
}

FrameBuffer beginDraw() {
    // Empty until openDisplay has succeeded; the caller then gets null pointers.
    if (gFrame.empty()) {
        return FrameBuffer{nullptr, nullptr, nullptr};
    }
    return FrameBuffer{gFrame.data(), gFrame.data(), gFrame.data() + gFrame.size()};
}

void endDraw() {
    SdlScreen& screen = sdlScreen();
    if (screen.texture == nullptr || gFrame.empty()) {
        return;
    }
    switch (sdlOptions().depth) {
        case 8:
            expandEightBits();
            break;
        case 4:
            expandFourBits();
            break;
        default:
            expandSixteenBits(screen.texturePitch);
            break;
    }
    // The window already shows an identical frame: handing it to SDL again costs for nothing.
    if (!screen.needsRedraw && std::memcmp(gShown.data(), gExpanded.data(), kBackBufferPixels * 2) == 0) {
        return;
    }
    gShown = gExpanded;
    // The row length here is that of gShown, not the texture's own pitch.
    SDL_UpdateTexture(screen.texture, nullptr, gShown.data(), kScreenWidth * 2);
    showTexture();
}

void suspendDisplay() {}

void resumeDisplay() {
    // Makes the next endDraw show its frame even if no pixel has changed.
    sdlScreen().needsRedraw = true;
}

DisplayProperties displayProperties() {
    switch (sdlOptions().depth) {
        case 8:
            return DisplayProperties{8, 1, kScreenWidth};
        case 4:
            // The picture lies on its side at this depth: a row holds 320 pixels, two to a byte,
            // so 160 bytes.
            return DisplayProperties{4, 0, kScreenHeight / 2};
        default:
            return DisplayProperties{16, 2, sdlScreen().texturePitch};
    }
}

DefaultKeys defaultKeys() {
    return kDeviceKeys;
}
