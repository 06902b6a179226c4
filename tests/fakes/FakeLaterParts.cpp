/*
 * Gives the drawing, board move, menu bar and message box calls bodies that do no real work and
 * append one line each to a shared log. A test sets its answers through controls(), drives the
 * code that makes these calls, then compares calls() with the order it expects. The log and the
 * controls last for the whole process, and clearCalls() empties only the log, so controls that
 * were set stay set.
 */
#include "tests/fakes/FakeLaterParts.h"

#include <cstdio>

#include "board/BoardView.h"
#include "panels/Splash.h"
#include "rules/GameBoard.h"
#include "ui/MenuBar.h"
#include "ui/MessageBox.h"

namespace fake {
namespace {

std::vector<std::string> gCalls;
Controls gControls;
GameBoard* gBoard = nullptr;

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
        // Searching from position 0 makes this a prefix test, so "drawBoard" also finds
        // "drawBoardInPlay".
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

void GameBoard::newGame(bool keepNumber) {
    record(std::string("newGame(") + (keepNumber ? "1" : "0") + ")");
}

void GameBoard::startNewGame() {
    record("startNewGame");
}

void GameBoard::undoMove() {
    record("undoMove");
    // The hook runs after "undoMove" is logged, so calls it causes follow that line in the log.
    if (fake::gControls.duringUndo) {
        fake::gControls.duringUndo();
    }
}

void GameBoard::redoMove() {
    record("redoMove");
}

void createGameBoard() {
    // The board is made on first use and kept, so repeated calls leave the same object and its
    // state in place.
    if (fake::gBoard == nullptr) {
        fake::gBoard = new GameBoard();
    }
}

GameBoard& gameBoard() {
    createGameBoard();
    return *fake::gBoard;
}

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
    // The release is logged whether or not it is taken; presses and moves are never taken here.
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
