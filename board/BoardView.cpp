/*
 * Passes the game's requests on to the functions that draw, animate, show messages and follow the
 * stylus, with the one gameBoard() as their subject. Stylus calls go to the drag and double-tap
 * state kept here, and drawBoardInPlay reads the drag's lifted cards back for each picture.
 * Flights and the message pump are only queued on the frame host, so they play after the call has
 * returned.
 */
#include "board/BoardView.h"

#include <memory>

#include "board/BoardBackground.h"
#include "board/BoardTap.h"
#include "board/CardDrawing.h"
#include "board/CardFlight.h"
#include "board/DealAnimation.h"
#include "board/GameSession.h"
#include "board/PileDrawing.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/Surface.h"
#include "persist/SettingsRecord.h"
#include "rules/GameBoard.h"
#include "ui/FrameHost.h"
#include "ui/MessageBox.h"
#include "ui/Overlay.h"

namespace {

constexpr uint16_t kHintColour = 0xFF34;

// Shown in the first game of a run until its first successful move.
void drawUndoHint(Surface& surface) {
    Font& bold = GetBoldFont();
    drawColouredText(bold, surface, 120, 252, "Press the left or right", 1, kHintColour);
    drawColouredText(bold, surface, 120, 264, "hardware arrows to", 1, kHintColour);
    drawColouredText(bold, surface, 120, 276, "undo or redo moves.", 1, kHintColour);
}

// Listens for one turn: the loop takes the messages that wait, and it is over.
class MessagesTaken : public Overlay {
public:
    bool listens(uint32_t) const override { return true; }
    bool step(uint32_t, uint32_t&) override { return false; }
};

}  // namespace

int32_t BoardView::animationFrames() {
    // The leading :: is needed: without it the member would call itself without end.
    // loadCardFronts and dealFinished need it for the same reason.
    return ::animationFrames();
}

void BoardView::redrawBoard() {
    frameHost().renderFrame();
}

void BoardView::flyCard(Card* card, Point from, Point to, int32_t frames) {
    animateCardMove(card, from, to, frames);
}

void BoardView::startDealAnimation() {
    ::startDealAnimation(gameBoard());
}

void BoardView::showMessage(const char* text, const char* title, BoardSound sound, int32_t timeOutMilliseconds) {
    ShowMessageBox(GetScreenSurface(), text, title, soundIdOf(sound), timeOutMilliseconds);
}

// The frame loop takes the window's messages at this point of what it plays.
void BoardView::pumpMessages() {
    frameHost().queue(std::make_unique<MessagesTaken>());
}

void BoardView::loadCardFronts() {
    ::loadCardFronts();
}

void BoardView::drawBoard(Surface& surface) {
    drawBoardBackground(gameBoard(), surface);
}

void BoardView::rebuildBoardBackground(int32_t cardTheme) {
    retintBackgroundTile(cardTheme);
}

bool BoardView::dealFinished() {
    return ::dealFinished();
}

void BoardView::drawDealStep(Surface& surface) {
    ::drawDealStep(gameBoard(), surface);
}

void BoardView::drawBoardInPlay(Surface& surface) {
    drawBoardBackground(gameBoard(), surface);
    drawPiles(gameBoard(), surface, drag_.lifted());
    if (settingsRecord().showUndoHint != 0) {
        drawUndoHint(surface);
    }
    // Drawn last, so the carried cards lie over both the piles and the hint.
    drawLiftedCards(gameBoard(), surface, drag_.lifted());
}

void BoardView::tapBoard(Point point, uint32_t releasedAt) {
    doubleTap_.tap(gameBoard(), point, releasedAt);
}

void BoardView::pressBoard(Point point) {
    drag_.press(gameBoard(), point);
}

void BoardView::moveOnBoard(Point point) {
    drag_.move(gameBoard(), point);
}

// True means the drag used up the release and no tap may follow. A press at (100, 100) moved to
// (102, 103) gives 4 + 9 = 13, not above 16, so nothing lifts and this returns false; at (103,
// 103) the sum is 18 and the cards can lift.
bool BoardView::dropOnBoard(Point point) {
    return drag_.release(gameBoard(), point);
}
