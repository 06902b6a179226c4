#pragma once

#include <cstdint>

// What each backend supplies in place of the handheld's direct-display library.

struct DisplayProperties {
    int32_t bitsPerPixel;
    int32_t xPitch;  // bytes from one pixel to the next on a row; may be negative
    int32_t yPitch;  // bytes from one row to the next; may be negative
};

// The frame buffer handed out between beginDraw and endDraw: the address of the first pixel,
// and the bounds of the memory behind it, which no conversion may leave.
struct FrameBuffer {
    uint8_t* firstPixel;
    uint8_t* begin;
    uint8_t* end;
};

// The device's arrows and application button A, as virtual-key codes.
struct DefaultKeys {
    int32_t up, down, left, right, buttonA;
};

bool openDisplay();
bool openInput();
void closeInput();
void closeDisplay();

// A frame buffer with a null firstPixel means this frame cannot be shown.
FrameBuffer beginDraw();
void endDraw();

void suspendDisplay();
void resumeDisplay();

DisplayProperties displayProperties();
DefaultKeys defaultKeys();
