#include "tests/fakes/FakeView.h"

#include <cstdio>

#include "board/BoardView.h"
#include "board/CardFlight.h"
#include "board/DealAnimation.h"
#include "panels/Splash.h"
#include "rules/Card.h"
#include "rules/CardText.h"
#include "ui/MenuBar.h"
#include "ui/MessageBox.h"

namespace fake {
namespace {

std::vector<std::string> gCalls;
Controls gControls;

void record(const std::string& call) {
    gCalls.push_back(call);
    if (gControls.echo) {
        std::fprintf(stderr, "%s\n", call.c_str());
    }
}

std::string at(Point point) {
    return "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")";
}

}  // namespace

Controls& controls() {
    return gControls;
}

const std::vector<std::string>& calls() {
    return gCalls;
}

void clearCalls() {
    gCalls.clear();
}

std::vector<std::string> callsStartingWith(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& call : gCalls) {
        if (call.rfind(prefix, 0) == 0) {
            found.push_back(call);
        }
    }
    return found;
}

}  // namespace fake

using fake::record;

void drawBoard(GameBoard&, Surface&) {
    record("drawBoard");
}

void rebuildBoardBackground(int32_t cardTheme) {
    record("rebuildBoardBackground(" + std::to_string(cardTheme) + ")");
}

void drawDealStep(GameBoard&, Surface&) {
    record("drawDealStep");
}

void drawBoardInPlay(GameBoard&, Surface&) {
    record("drawBoardInPlay");
}

void tapBoard(GameBoard&, Point point) {
    record("tapBoard" + fake::at(point));
}

void drawSplash(GameBoard&, Surface&) {
    record("drawSplash");
}

int32_t animationFrames() {
    return fake::gControls.flightFrames;
}

void animateCardMove(Card* card, Point from, Point to, int32_t frames) {
    record("flight(" + (card == nullptr ? std::string("null") : cardText(*card)) + "," + fake::at(from) + "," +
           fake::at(to) + "," + std::to_string(frames) + ")");
    if (fake::gControls.duringFlight) {
        fake::gControls.duringFlight();
    }
}

void startDealAnimation(GameBoard&) {
    record("startDealAnimation");
}

void Card::draw(Surface&, CardThemeSet&, int32_t, int32_t, int32_t, int32_t) {}

void loadCardFronts() {}

bool MenuBar::stylusDown(Point point) {
    record("menuBar.stylusDown" + fake::at(point));
    return false;
}

bool MenuBar::stylusMove(Point point) {
    record("menuBar.stylusMove" + fake::at(point));
    return false;
}

bool MenuBar::stylusUp(Point point) {
    record("menuBar.stylusUp" + fake::at(point));
    return fake::gControls.menuTakesRelease;
}

bool MenuBar::anyOpen() const {
    return fake::gControls.menuOpen;
}

void MenuBar::draw(Surface&) {
    record("menuBar.draw");
}

void ShowMessageBox(Surface&, const char* text, const char* title, int32_t sound, int32_t timeOut) {
    record(std::string("ShowMessageBox(") + text + "," + title + "," + std::to_string(sound) + "," +
        std::to_string(timeOut) + ")");
}
