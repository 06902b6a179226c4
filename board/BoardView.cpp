#include "board/BoardView.h"

#include "board/BoardBackground.h"
#include "board/PileDrawing.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "persist/SettingsRecord.h"

namespace {

constexpr uint16_t kHintColour = 0xFF34;

// Shown in the first game of a run until its first successful move.
void drawUndoHint(Surface& surface) {
    Font& bold = GetBoldFont();
    drawColouredText(bold, surface, 120, 252, "Press the left or right", 1, kHintColour);
    drawColouredText(bold, surface, 120, 264, "hardware arrows to", 1, kHintColour);
    drawColouredText(bold, surface, 120, 276, "undo or redo moves.", 1, kHintColour);
}

}  // namespace

void rebuildBoardBackground(int32_t cardTheme) {
    retintBackgroundTile(cardTheme);
}

void drawBoard(GameBoard& game, Surface& surface) {
    drawBoardBackground(game, surface);
}

void drawBoardInPlay(GameBoard& game, Surface& surface) {
    drawBoardBackground(game, surface);
    drawPiles(game, surface);
    if (settingsRecord().showUndoHint != 0) {
        drawUndoHint(surface);
    }
}
