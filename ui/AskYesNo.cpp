#include "ui/AskYesNo.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "controls/FlatButton.h"
#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/Primitives.h"
#include "platform/KeyCodes.h"
#include "platform/Present.h"
#include "ui/BlockingBox.h"
#include "ui/Overlay.h"
#include "ui/FrameHost.h"
#include "ui/SavedPicture.h"

namespace {

constexpr uint16_t kTitleBlue = 0x0012;

void drawQuestion(Surface& surface, const GVector<char*>& lines, const char* title, int32_t bottom) {
    Font& plain = GetPlainFont();
    TWRectangle(surface, 35, 117, 205, bottom, 2, kBlack, kWhite);
    TWRectangle(surface, 35, 117, 205, 140, 2, kBlack, kTitleBlue);
    drawColouredText(plain, surface, 40, 117 + (23 - plain.height) / 2, title, 0, kWhite);
    for (int32_t i = 0; i < lines.iSize; ++i) {
        drawColouredText(plain, surface, 45, (plain.height + 3) * i + 157, lines[i], 0, kBlack);
    }
}

enum class Answer { none, yes, no };

// The first of Y, Enter, N and Escape typed since the question opened; the other keys typed
// meanwhile are dropped as they come, and keys typed before it answer nothing.
Answer answerByKey(FrameHost& host, uint32_t opened) {
    for (int32_t code = 0; host.takeKeyAfter(opened, code);) {
        if (code == key::letter('Y') || code == key::enter) {
            return Answer::yes;
        }
        if (code == key::letter('N') || code == key::escape) {
            return Answer::no;
        }
    }
    return Answer::none;
}

// The question as the frame loop plays it. A press from before it opened answers nothing; once
// the player presses again, each press or release after it is tested against the buttons.
class QuestionOverlay : public Overlay {
public:
    QuestionOverlay(int32_t bottom, std::function<void(bool)> answered)
        : yes_(60, 20, "Yes", 52, bottom - 28, &GetBoldFont(), 2, kFaceColour, kWhite, kDarkEdge, kBlack),
          no_(60, 20, "No", 128, bottom - 28, &GetBoldFont(), 2, kFaceColour, kWhite, kDarkEdge, kBlack),
          answered_(std::move(answered)) {}

    // Its buttons drawn, the picture is the one it shows.
    void drawButtons(Surface& surface) {
        yes_.draw(surface);
        no_.draw(surface);
        picture_ = SavedPicture::ofScreen();
    }

    void open(uint32_t) override {
        opened_ = frameHost().lastInputSerial();
        seen_ = opened_;
        picture_.showOnScreen();
        present();
    }

    bool listens(uint32_t) const override { return answer_ == Answer::none; }

    bool step(uint32_t now, uint32_t& due) override {
        FrameHost& host = frameHost();
        if (answer_ != Answer::none) {
            host.dropInputAfter(opened_);
            answered_(answer_ == Answer::yes);
            return false;
        }
        answer_ = answerByKey(host, opened_);
        if (answer_ == Answer::none) {
            answer_ = answerByStylus(host);
        }
        // Seen a turn after it came, as the question's own waits looked.
        due = answer_ != Answer::none ? now + 1 : now + kIdleMilliseconds;
        return true;
    }

private:
    static constexpr uint32_t kIdleMilliseconds = 3600000;

    Answer answerByStylus(FrameHost& host) {
        uint32_t at = 0;
        bool press = false;
        Point where(0, 0);
        while (host.stylusAfter(seen_, at, press, where)) {
            seen_ = at;
            pressed_ = pressed_ || press;
            if (pressed_ && yes_.contains(where)) {
                return Answer::yes;
            }
            if (pressed_ && no_.contains(where)) {
                return Answer::no;
            }
        }
        return Answer::none;
    }

    SavedPicture picture_;
    FlatButton yes_;
    FlatButton no_;
    std::function<void(bool)> answered_;
    Answer answer_ = Answer::none;
    uint32_t opened_ = 0;
    uint32_t seen_ = 0;
    bool pressed_ = false;
};

}  // namespace

// Nothing that came while the question was up acts after it is answered.
void AskYesNo(Surface& surface, const char* text, const char* title, std::function<void(bool)> answered) {
    std::string copy = text != nullptr ? text : "";
    GVector<char*> lines = wrapBoxText(copy, GetPlainFont());
    int32_t bottom = boxBottom(GetPlainFont(), lines.iSize);
    drawQuestion(surface, lines, title != nullptr ? title : "", bottom);
    auto question = std::make_unique<QuestionOverlay>(bottom, std::move(answered));
    question->drawButtons(surface);
    frameHost().queue(std::move(question));
}
