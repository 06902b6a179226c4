#pragma once

#include "board/GameView.h"

namespace cli {

// The command-line player has no screen: nothing is drawn, flown or shown, and no picture is
// ever read from the device.
class ScreenlessView : public GameView {
public:
    int32_t animationFrames() override { return 0; }
    void redrawBoard() override {}
    void flyCard(Card*, Point, Point, int32_t) override {}
    void startDealAnimation() override {}
    void showMessage(const char*, const char*, BoardSound, int32_t) override {}
    void pumpMessages() override {}
    void loadCardFronts() override {}
    void drawCard(const Card&, Surface&, CardThemeSet&, int32_t, int32_t, int32_t, int32_t) override {}

    void drawBoard(Surface&) override {}
    void rebuildBoardBackground(int32_t) override {}
    bool dealFinished() override { return true; }
    void drawDealStep(Surface&) override {}
    void drawBoardInPlay(Surface&) override {}
    void tapBoard(Point, uint32_t) override {}
};

}  // namespace cli
