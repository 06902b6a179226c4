#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/WindowMessages.h"

// The test backend's controls: a virtual clock that Sleep advances at once, a script of timed
// window messages, the frames handed to the display and the message boxes that were shown.
namespace headless {

// Everything back as at the start of a process: the clock at its start, no script, the
// default display, and nothing recorded.
void reset();

// The clock.
void setTickCount(uint32_t ticks);
const std::vector<uint32_t>& sleeps();

// The script: each message is delivered by the message pump once the clock reaches its time,
// in the order of the times (messages of one time in the order they were added).
void scheduleMessage(uint32_t at, uint32_t message, uint32_t first, uint32_t second);
void scheduleKeyDown(uint32_t at, int32_t code);
void scheduleKeyUp(uint32_t at, int32_t code);
void scheduleStylusDown(uint32_t at, int32_t x, int32_t y);
void scheduleStylusMove(uint32_t at, int32_t x, int32_t y);
void scheduleStylusUp(uint32_t at, int32_t x, int32_t y);
size_t scheduledMessages();

// The display. By default it is 16 bits deep with rows of 480 bytes. A frame buffer of the
// given size is made with the first pixel at the given offset into it.
void setDisplay(DisplayProperties properties, size_t frameBufferBytes, size_t firstPixelOffset);
void setDisplayOpens(bool opens);
const std::vector<uint8_t>& frameBuffer();
int presentCount();

// While kept, every frame presented is copied, in order, so a test can see each frame of a
// flight and not only the last; turning it on or off forgets what was kept.
void keepPresentedFrames(bool keep);
const std::vector<std::vector<uint16_t>>& presentedFrames();
int displaySuspendCount();
int displayResumeCount();

// The window.
int minimizeCount();
int restoreCount();
// The window stands for the page around the game: no full-screen key, the page's buttons.
void standForPage(bool page);

// The system message boxes, in the order they were shown.
struct RecordedMessageBox {
    std::u16string text;
    std::u16string caption;
    uint32_t style;
    uint32_t at;
};
const std::vector<RecordedMessageBox>& messageBoxes();

// The texts of those boxes, as UTF-8.
std::vector<std::string> messageBoxTexts();

// The sounds asked for: "bytes" from memory, "file" or "file sync" from a device path, with
// what the request came to ("played", "dropped" while another played, "default" for the
// platform's own sound in place of a missing file, "silent"). Every sound lasts the given time.
struct RecordedSound {
    std::string kind;
    std::string path;
    uint32_t size;
    uint32_t at;
    std::string outcome;
};
const std::vector<RecordedSound>& sounds();
void setSoundLength(uint32_t milliseconds);

}  // namespace headless
