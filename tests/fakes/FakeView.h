#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/GameView.h"

class Surface;

// Recording stand-ins for what the loop and the rules cause above them: the view with its card
// flights, deal animation and message box, the splash, and (FakeMenuBar.h) the menu bar. Each
// call is logged as a short line such as "startDealAnimation" or "flight(KH,(5,213),(2,57),5)".
namespace fake {

struct Controls {
    bool menuTakesRelease = false;  // the menu bar's stylusUp returns true
    bool menuOpen = false;          // the menu bar's anyOpen returns true
    bool echo = false;              // every call is also written to standard error
    int32_t flightFrames = 10;      // what animationFrames returns
    bool dealFinished = false;      // what dealFinished returns
    std::function<void()> duringFlight;  // work a flight does, such as pumping messages
    std::function<void()> onRedraw;      // what redrawing the board does, such as the frame loop's drawing
    std::function<void()> onPump;        // what dispatching messages does
};

Controls& controls();
const std::vector<std::string>& calls();
void clearCalls();

// The log and the controls back as at the start.
void reset();

void record(const std::string& call);
std::string at(Point point);

// The calls that start with the given prefix, in order.
std::vector<std::string> callsStartingWith(const std::string& prefix);

class RecordingView : public GameView {
public:
    int32_t animationFrames() override;
    void redrawBoard() override;
    void flyCard(Card* card, Point from, Point to, int32_t frames) override;
    void startDealAnimation() override;
    void showMessage(const char* text, const char* title, BoardSound sound, int32_t timeOutMilliseconds) override;
    void pumpMessages() override;
    void loadCardFronts() override {}

    void drawBoard(Surface& surface) override;
    void rebuildBoardBackground(int32_t cardTheme) override;
    bool dealFinished() override;
    void drawDealStep(Surface& surface) override;
    void drawBoardInPlay(Surface& surface) override;
    void tapBoard(Point point, uint32_t releasedAt) override;
};

// Stands in for the splash.
void drawSplash(Surface& surface);

}  // namespace fake
