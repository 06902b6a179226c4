/*
 * Compares the drawn splash, pixel by pixel, with pictures cut from the images sheet and laid over
 * the board tiles.
 */
#include "panels/Splash.h"
#include "platform/BackBuffer.h"
#include "tests/board/BoardFixture.h"

namespace {

class Splash : public BoardTest {};

TEST_F(Splash, ThreePicturesOfTheImagesSheetLieOnTheStartUpTiles) {
    struct Picture {
        int32_t x, y, sourceX, sourceY, width, height;
    };
    // The first and third pictures share one source area and differ only in y, 12 and 135.
    const Picture pictures[] = {{9, 12, 57, 0, 223, 33}, {9, 65, 57, 34, 223, 49}, {9, 135, 57, 0, 223, 33}};
    setUpBackgroundTile();
    fillScreen(0x1111);
    drawSplash(GetScreenSurface());
    auto splash = [&](int32_t x, int32_t y) {
        for (const Picture& p : pictures) {
            if (x >= p.x && x < p.x + p.width && y >= p.y && y < p.y + p.height) {
                // Screen point (9, 65), the second picture's corner, reads sheet point (57, 34).
                return sheetPixel(x - p.x + p.sourceX, y - p.y + p.sourceY);
            }
        }
        return boardTilePixel(x, y);
    };
    // Down to the notice, which is text.
    EXPECT_EQ(firstDifference(backBuffer(), 0, 0, 240, 268, splash), "");
}

}  // namespace
