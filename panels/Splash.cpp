/*
 * Draws the title screen over the board's tiles and tells when its time has passed.
 */
#include "panels/Splash.h"

#include "board/BoardBackground.h"
#include "board/ImagesSheet.h"
#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/SpriteSheet.h"
#include "platform/Clock.h"
#include "rules/GameBoard.h"

namespace {

constexpr int32_t kSplashMilliseconds = 2001;

const char* gVersionLine = "Version 1.0 for the desktop";

void drawNotice(Surface& surface) {
    Font& bold = GetBoldFont();
    drawColouredText(bold, surface, 15, 270, "Korvalis Freecell", 0, kWhite);
    drawColouredText(bold, surface, 15, 282, gVersionLine, 0, kWhite);
    drawColouredText(bold, surface, 15, 294, "Tap the screen to play", 0, kWhite);
}

}  // namespace

void drawSplash(Surface& surface) {
    drawTiles(surface);
    const SpriteSheet& images = imagesSheet();
    // The strip at 57, 0 of the sheet is drawn twice, above and below the one at 57, 34.
    TWBlit(images, surface, 9, 12, 223, 33, 57, 0);
    TWBlit(images, surface, 9, 65, 223, 49, 57, 34);
    TWBlit(images, surface, 9, 135, 223, 33, 57, 0);
    drawNotice(surface);
}

void setSplashVersionLine(const char* line) {
    // Only the pointer is kept, so the text must outlive every later drawSplash.
    gVersionLine = line;
}

bool splashTimeIsUp(const GameBoard& game) {
    // The elapsed time is compared, not the clock itself: with a startTime of 5000 the result
    // turns true at 7001.
    return static_cast<int32_t>(GetTickCount() - game.startTime) >= kSplashMilliseconds;
}
