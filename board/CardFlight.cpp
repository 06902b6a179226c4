#include "board/CardFlight.h"

#include "board/CardDrawing.h"
#include "board/CardSprite.h"
#include "board/CardThemeSet.h"
#include "graphics/Surface.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/Present.h"
#include "rules/Card.h"
#include "rules/GameBoard.h"

namespace {

constexpr int32_t kFramesBySpeed[10] = {18, 16, 14, 12, 10, 8, 7, 6, 5, 4};
constexpr int32_t kFrameMilliseconds = 16;

CardSprite* gSprite = nullptr;

// The card is drawn into the sprite the way the board draws it, so the corners outside the
// rounded card and the spare column and row stay transparent.
void paintSprite(CardSprite& sprite, Card& card) {
    Surface& image = *sprite.image;
    for (int64_t k = 0; image.pixels != nullptr && k < int64_t{image.width} * image.height; ++k) {
        image.pixels[k] = sprite.keyColour;
    }
    sprite.hasSaved = false;
    drawCardPicture(card, image, cardThemeSet(), 0, 0, 0, 0);
}

void waitForFrame(uint32_t start) {
    while (static_cast<int32_t>(GetTickCount() - start) < kFrameMilliseconds) {
        Sleep(1);
    }
}

}  // namespace

int32_t animationFrames() {
    SettingsRecord* settings = settingsRecordIfMade();
    int32_t speed = settings != nullptr ? settings->animationSpeed : 10;
    return speed >= 0 && speed < 10 ? kFramesBySpeed[speed] : 0;
}

void animateCardMove(Card* card, Point from, Point to, int32_t frames) {
    if (card == nullptr || animationFrames() == 0 || frames <= 0) {
        return;
    }
    if (gSprite == nullptr) {
        gSprite = new CardSprite();
    }
    paintSprite(*gSprite, *card);
    Surface& screen = GetScreenSurface();
    double step = 1.0 / frames;
    for (int32_t t = 0; t <= frames; ++t) {
        uint32_t start = GetTickCount();
        double f = step * t;
        auto y = static_cast<int32_t>(from.y + (to.y - from.y) * f);
        auto x = static_cast<int32_t>(from.x + (to.x - from.x) * f);
        gSprite->drawAt(screen, x, y);
        present();
        waitForFrame(start);
    }
}

void releaseCardSprite() {
    delete gSprite;
    gSprite = nullptr;
}
