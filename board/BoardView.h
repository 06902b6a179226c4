#pragma once

#include "board/CardDrag.h"
#include "board/DoubleTap.h"
#include "board/GameView.h"

// The board as the player sees it on the screen, for the one game board. Drawing the current
// picture is the frame loop's, and so is playing what takes time: the view queues flights, boxes
// and the look at the messages on the frame host, for the loop to play once the action is done.
class BoardView : public GameView {
public:
    BoardView() = default;

    int32_t animationFrames() override;
    void redrawBoard() override;
    void flyCard(Card* card, Point from, Point to, int32_t frames) override;
    void startDealAnimation() override;
    void showMessage(const char* text, const char* title, BoardSound sound, int32_t timeOutMilliseconds) override;
    void pumpMessages() override;
    void loadCardFronts() override;

    void drawBoard(Surface& surface) override;
    void rebuildBoardBackground(int32_t cardTheme) override;
    bool dealFinished() override;
    void drawDealStep(Surface& surface) override;
    void drawBoardInPlay(Surface& surface) override;
    void tapBoard(Point point, uint32_t releasedAt) override;
    void pressBoard(Point point) override;
    void moveOnBoard(Point point) override;
    bool dropOnBoard(Point point) override;

private:
    CardDrag drag_;
    DoubleTap doubleTap_;
};
