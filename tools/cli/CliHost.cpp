#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/Clock.h"
#include "platform/DevicePath.h"
#include "platform/Display.h"
#include "platform/Sound.h"
#include "platform/SystemMessageBox.h"

// What the layers under the rules ask of the system, for a player with no screen and no
// sound: the clock is the system's, a fatal box is written to standard error, and there is no
// display to draw on or sound to play.

uint32_t GetTickCount() {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void Sleep(uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void MessageBoxW(const char16_t* text, const char16_t*, uint32_t) {
    std::fprintf(stderr, "korvalis-cli: %s\n", narrowText(text != nullptr ? text : u"").c_str());
}

void closeInput() {}

void closeDisplay() {}

// Nothing is ever drawn: the frame buffer is empty.
FrameBuffer beginDraw() {
    return FrameBuffer{nullptr, nullptr, nullptr};
}

void endDraw() {}

DisplayProperties displayProperties() {
    return DisplayProperties{16, 2, 0};
}

void playWaveBytes(const uint8_t*, uint32_t) {}

void playWaveFile(const char16_t*, bool, bool) {}

bool wavePlaying() {
    return false;
}

void playWaveBytesAt(const uint8_t*, uint32_t, uint32_t) {}

void playWaveFileAt(const char16_t*, bool, bool, uint32_t) {}

void startNextSound() {}

void stopSound() {}
