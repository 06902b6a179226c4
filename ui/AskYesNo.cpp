#include "ui/AskYesNo.h"

#include <initializer_list>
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

// A key that came after the question opened; keys typed before it answer nothing.
bool answeredByKey(FrameHost& host, uint32_t opened, std::initializer_list<int32_t> codes) {
    for (int32_t code : codes) {
        if (host.takeKeyPressAfter(code, opened)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// A press already pending when the question opens belongs to what came before and answers
// nothing; so does the stylus position recorded before it. Only once the player presses again
// is the latest position, of a press or a release, tested against the buttons.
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
    uint32_t opened = host.lastKeySerial();
    host.pumpMessages();
    present();

    host.takeStylusPress();
    bool pressed = false;
    for (;;) {
        waitTurn();
        // A close of the window is held until the question is answered: the safe answer lets it
        // go on without giving anything up.
        if (host.closeHeld()) {
            return false;
        }
        if (answeredByKey(host, opened, {key::letter('Y'), key::enter})) {
            return true;
        }
        if (answeredByKey(host, opened, {key::letter('N'), key::escape})) {
            return false;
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
