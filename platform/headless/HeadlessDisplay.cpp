/*
 * Stands in for a display with plain memory. Drawing goes into a byte vector between beginDraw and
 * endDraw, suspends, resumes and presents are only counted, and copies of the back buffer are kept
 * on request. Tests shape the memory with setDisplay and read the results back; resetDisplay
 * restores each of these variables.
 */
#include <vector>

#include "platform/BackBuffer.h"
#include "platform/Display.h"
#include "platform/KeyCodes.h"
#include "platform/headless/Headless.h"

namespace {

DisplayProperties gProperties{16, 2, 480};
std::vector<uint8_t> gFrameBuffer(240 * 320 * 2);
size_t gFirstPixelOffset = 0;
bool gOpens = true;
int gPresents = 0;
int gSuspends = 0;
int gResumes = 0;
bool gKeepFrames = false;
std::vector<std::vector<uint16_t>> gKeptFrames;

}  // namespace

bool openDisplay() {
    return gOpens;
}

bool openInput() {
    return gOpens;
}

void closeInput() {}

void closeDisplay() {}

FrameBuffer beginDraw() {
    uint8_t* begin = gFrameBuffer.data();
    // The first pixel may lie inside the buffer, while the other two pointers bound the whole of
    // it. They hold until setDisplay or resetDisplay assigns the vector again.
    return FrameBuffer{begin + gFirstPixelOffset, begin, begin + gFrameBuffer.size()};
}

// Kept frames are the back buffer as it stood when it was presented.
void endDraw() {
    ++gPresents;
    const uint16_t* pixels = backBuffer();
    // A present without a back buffer still counts but keeps no frame, so the count can exceed the
    // number of kept frames.
    if (gKeepFrames && pixels != nullptr) {
        gKeptFrames.emplace_back(pixels, pixels + kBackBufferPixels);
    }
}

void suspendDisplay() {
    ++gSuspends;
}

void resumeDisplay() {
    ++gResumes;
}

DisplayProperties displayProperties() {
    return gProperties;
}

DefaultKeys defaultKeys() {
    return kDeviceKeys;
}

namespace headless {

void setDisplay(DisplayProperties properties, size_t frameBufferBytes, size_t firstPixelOffset) {
    gProperties = properties;
    gFrameBuffer.assign(frameBufferBytes, 0);
    // An offset at or beyond the end becomes 0: with 100 bytes, 99 is kept and 100 is not.
    gFirstPixelOffset = firstPixelOffset < frameBufferBytes ? firstPixelOffset : 0;
}

void setDisplayOpens(bool opens) {
    gOpens = opens;
}

const std::vector<uint8_t>& frameBuffer() {
    return gFrameBuffer;
}

int presentCount() {
    return gPresents;
}

int displaySuspendCount() {
    return gSuspends;
}

int displayResumeCount() {
    return gResumes;
}

}  // namespace headless

namespace headless {

void keepPresentedFrames(bool keep) {
    gKeepFrames = keep;
    gKeptFrames.clear();
}

const std::vector<std::vector<uint16_t>>& presentedFrames() {
    return gKeptFrames;
}

}  // namespace headless

namespace headless::detail {

void resetDisplay() {
    gProperties = DisplayProperties{16, 2, 480};
    gFrameBuffer.assign(240 * 320 * 2, 0);
    gFirstPixelOffset = 0;
    gOpens = true;
    gPresents = 0;
    gSuspends = 0;
    gResumes = 0;
    gKeepFrames = false;
    gKeptFrames.clear();
}

}  // namespace headless::detail
