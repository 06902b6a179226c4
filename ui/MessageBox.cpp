#include "ui/MessageBox.h"

#include <string>

#include "foundation/GVector.h"
#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/Primitives.h"
#include "graphics/Text.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "platform/Present.h"
#include "sound/PlaySound.h"
#include "ui/BlockingBox.h"
#include "ui/FrameHost.h"

namespace {

constexpr int32_t kCentre = 120;
constexpr uint16_t kFrameBlue = 0x001F;
constexpr TextAlign kCentred = 1;

void drawBox(Surface& surface, const GVector<char*>& lines, const char* title) {
    Font& bold = GetBoldFont();
    int32_t h = bold.height;
    int32_t n = lines.iSize;
    TWRoundRectangle(surface, 35, 117, 205, boxBottom(bold, n), 5, 2, kFrameBlue, kWhite);
    TWRoundRectangle(surface, 35, 117, 205, 140, 5, 2, kBlack, kFrameBlue);
    drawColouredText(GetLargeFont(), surface, kCentre, 117 + (23 - h) / 2, title, kCentred, kWhite);
    for (int32_t i = 0; i < n; ++i) {
        drawColouredText(bold, surface, kCentre, (h + 3) * i + 167, lines[i], kCentred, kBlack);
    }
}

// The sound is only looked up when there is one, so the box works before the settings exist.
void playBoxSound(SoundId sound) {
    if (sound == SoundId::none) {
        return;
    }
    SettingsRecord* settings = settingsRecordIfMade();
    playSound(sound, settings != nullptr && settings->soundEnabled != 0);
}

// Enter or Escape typed since the box opened; the other keys typed meanwhile are dropped as
// they come, and nothing typed before it counts.
bool dismissedByKey(FrameHost& host, uint32_t opened) {
    for (int32_t code = 0; host.takeKeyAfter(opened, code);) {
        if (code == key::enter || code == key::escape) {
            return true;
        }
    }
    return false;
}

// A press still pending from before the box does not close it, nor do more presses that
// follow it at once.
void waitForDismissal(FrameHost& host, uint32_t shown, uint32_t opened, int32_t timeOutMilliseconds) {
    auto timedOut = [&] { return static_cast<int32_t>(GetTickCount() - shown) >= timeOutMilliseconds; };
    if (host.takeStylusPress()) {
        do {
            waitTurn();
        } while (host.takeStylusPress() && !timedOut());
    }
    while (!timedOut() && !host.closeHeld()) {
        waitTurn();
        if (host.takeStylusPress() || dismissedByKey(host, opened)) {
            return;
        }
    }
}

}  // namespace

void ShowMessageBox(Surface& surface, const char* text, const char* title, SoundId sound,
                    int32_t timeOutMilliseconds) {
    std::string copy = text != nullptr ? text : "";
    GVector<char*> lines = wrapBoxText(copy, GetBoldFont());
    drawBox(surface, lines, title != nullptr ? title : "");

    uint32_t shown = GetTickCount();
    FrameHost& host = frameHost();
    uint32_t opened = host.lastInputSerial();
    present();
    playBoxSound(sound);
    waitForDismissal(host, shown, opened, timeOutMilliseconds);
    host.dropInputAfter(opened);
}
