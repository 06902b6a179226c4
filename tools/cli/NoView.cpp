// The command-line player has no screen: nothing is drawn, flown or shown, and no picture is
// ever read from the device.
#include "board/BoardView.h"
#include "board/CardFlight.h"
#include "board/DealAnimation.h"
#include "panels/Splash.h"
#include "rules/Card.h"
#include "ui/MessageBox.h"

void drawBoard(GameBoard&, Surface&) {}

void rebuildBoardBackground(int32_t) {}

void drawDealStep(GameBoard&, Surface&) {}

void drawBoardInPlay(GameBoard&, Surface&) {}

void tapBoard(GameBoard&, Point) {}

void drawSplash(GameBoard&, Surface&) {}

int32_t animationFrames() {
    return 0;
}

void animateCardMove(Card*, Point, Point, int32_t) {}

void startDealAnimation(GameBoard&) {}

void Card::draw(Surface&, CardThemeSet&, int32_t, int32_t, int32_t, int32_t) {}

void loadCardFronts() {}

void ShowMessageBox(Surface&, const char*, const char*, int32_t, int32_t) {}
