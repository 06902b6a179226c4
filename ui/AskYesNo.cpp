#include "ui/AskYesNo.h"

#include <string>

#include "controls/FlatButton.h"
#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/Primitives.h"
#include "platform/KeyCodes.h"
#include "platform/Present.h"
#include "ui/BlockingBox.h"
#include "ui/FrameHost.h"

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

// A press already pending when the question opens belongs to what came before and answers
// nothing; so does the stylus position recorded before it. Only once the player presses again
// is the latest position, of a press or a release, tested against the buttons.
bool waitForAnswer(FrameHost& host, uint32_t opened, FlatButton& yes, FlatButton& no) {
    host.takeStylusPress();
    bool pressed = false;
    for (;;) {
        waitTurn();
        // A close of the window is held until the question is answered: the safe answer lets it
        // go on without giving anything up.
        if (host.closeHeld()) {
            return false;
        }
        Answer keyed = answerByKey(host, opened);
        if (keyed != Answer::none) {
            return keyed == Answer::yes;
        }
        pressed = host.takeStylusPress() || pressed;
        if (!pressed) {
            continue;
        }
        Point at = host.stylusPosition();
        if (yes.contains(at)) {
            return true;
        }
        if (no.contains(at)) {
            return false;
        }
    }
}

}  // namespace

// Nothing that came while the question was up acts after it is answered.
bool AskYesNo(Surface& surface, const char* text, const char* title) {
    std::string copy = text != nullptr ? text : "";
    GVector<char*> lines = wrapBoxText(copy, GetPlainFont());
    int32_t bottom = boxBottom(GetPlainFont(), lines.iSize);
    drawQuestion(surface, lines, title != nullptr ? title : "", bottom);

    Font* bold = &GetBoldFont();
    FlatButton yes(60, 20, "Yes", 52, bottom - 28, bold, 2, kFaceColour, kWhite, kDarkEdge, kBlack);
    FlatButton no(60, 20, "No", 128, bottom - 28, bold, 2, kFaceColour, kWhite, kDarkEdge, kBlack);
    yes.draw(surface);
    no.draw(surface);
    FrameHost& host = frameHost();
    uint32_t opened = host.lastInputSerial();
    host.pumpMessages();
    present();
    bool answer = waitForAnswer(host, opened, yes, no);
    host.dropInputAfter(opened);
    return answer;
}
