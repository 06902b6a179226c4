#include "ui/MessageBox.h"

#include <memory>
#include <string>
#include <utility>

#include "foundation/GVector.h"
#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/Primitives.h"
#include "graphics/Text.h"
#include "persist/SettingsRecord.h"
#include "platform/KeyCodes.h"
#include "platform/Present.h"
#include "platform/Sound.h"
#include "sound/PlaySound.h"
#include "ui/BlockingBox.h"
#include "ui/FrameHost.h"
#include "ui/SavedPicture.h"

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
bool isHeard(SoundId sound) {
    SettingsRecord* settings = settingsRecordIfMade();
    return sound != SoundId::none && settings != nullptr && settings->soundEnabled != 0;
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

// A press that came since the box opened; one from before it does not close it.
bool dismissedByPress(FrameHost& host, uint32_t opened) {
    uint32_t at = 0;
    bool press = false;
    Point where(0, 0);
    for (uint32_t after = opened; host.stylusAfter(after, at, press, where); after = at) {
        if (press) {
            return true;
        }
    }
    return false;
}

bool hasCome(uint32_t now, uint32_t tick) {
    return static_cast<int32_t>(now - tick) >= 0;
}

// The box as the frame loop plays it: its picture presented, its sound after the pause, then the
// wait for a tap, Enter or Escape, or the time-out, counted from when it was shown. The player's
// answer is seen a turn after it came, a millisecond later, as the box's own waits looked.
class MessageBoxOverlay : public Overlay {
public:
    // A sound it plays is asked for ahead as the box is, to start once the box has been up for
    // the sound's pause.
    MessageBoxOverlay(SavedPicture picture, bool heard, bool fanfare, int32_t timeOut)
        : picture_(std::move(picture)), heard_(heard), fanfare_(fanfare), timeOut_(timeOut) {}

    void open(uint32_t now) override {
        FrameHost& host = frameHost();
        shown_ = now;
        opened_ = host.lastInputSerial();
        picture_.showOnScreen();
        present();
        phase_ = heard_ ? Phase::pause : Phase::waiting;
    }

    bool listens(uint32_t now) const override { return phase_ == Phase::waiting && !timedOut(now); }

    bool step(uint32_t now, uint32_t& due) override {
        if (phase_ == Phase::pause) {
            if (!hasCome(now, shown_ + kSoundPauseMilliseconds)) {
                due = shown_ + kSoundPauseMilliseconds;
                return true;
            }
            startNextSound();
            phase_ = fanfare_ ? Phase::fanfare : Phase::waiting;
        }
        // A fanfare is heard to its end before the box takes the player's answer.
        if (phase_ == Phase::fanfare) {
            if (wavePlaying()) {
                due = now + kSilenceLookMilliseconds;
                return true;
            }
            phase_ = Phase::waiting;
        }
        FrameHost& host = frameHost();
        if (phase_ == Phase::dismissed || timedOut(now)) {
            host.dropInputAfter(opened_);
            return false;
        }
        if (dismissedByPress(host, opened_) || dismissedByKey(host, opened_)) {
            phase_ = Phase::dismissed;
            due = now + 1;
            return true;
        }
        due = shown_ + static_cast<uint32_t>(timeOut_);
        return true;
    }

private:
    enum class Phase { pause, fanfare, waiting, dismissed };

    bool timedOut(uint32_t now) const { return static_cast<int32_t>(now - shown_) >= timeOut_; }

    SavedPicture picture_;
    bool heard_;
    bool fanfare_;
    int32_t timeOut_;
    Phase phase_ = Phase::waiting;
    uint32_t shown_ = 0;
    uint32_t opened_ = 0;
};

}  // namespace

void ShowMessageBox(Surface& surface, const char* text, const char* title, SoundId sound,
                    int32_t timeOutMilliseconds) {
    std::string copy = text != nullptr ? text : "";
    GVector<char*> lines = wrapBoxText(copy, GetBoldFont());
    drawBox(surface, lines, title != nullptr ? title : "");
    FrameHost& host = frameHost();
    bool heard = isHeard(sound);
    bool fanfare = heard && playSoundAt(sound, host.tickAfterQueued() + kSoundPauseMilliseconds);
    host.queue(std::make_unique<MessageBoxOverlay>(SavedPicture::ofScreen(), heard, fanfare, timeOutMilliseconds));
}
