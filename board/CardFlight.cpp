#include "board/CardFlight.h"

#include <memory>
#include <utility>

#include "board/CardDrawing.h"
#include "board/CardSprite.h"
#include "board/CardThemeSet.h"
#include "graphics/Surface.h"
#include "persist/SettingsRecord.h"
#include "platform/Present.h"
#include "rules/Card.h"
#include "rules/GameBoard.h"
#include "ui/FrameHost.h"
#include "ui/Overlay.h"
#include "ui/SavedPicture.h"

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

CardSprite& sprite() {
    if (gSprite == nullptr) {
        gSprite = new CardSprite();
    }
    return *gSprite;
}

Point stepPosition(Point from, Point to, int32_t frames, int32_t t) {
    double f = 1.0 / frames * t;
    return Point(static_cast<int32_t>(from.x + (to.x - from.x) * f), static_cast<int32_t>(from.y + (to.y - from.y) * f));
}

// The flight as the frame loop plays it: over the picture it was asked for on, a step every
// 16 ms, each presented, and the last one waited out as the others.
class FlightOverlay : public Overlay {
public:
    FlightOverlay(SavedPicture picture, Card* card, Point from, Point to, int32_t frames)
        : picture_(std::move(picture)), card_(card), from_(from), to_(to), frames_(frames) {}

    void open(uint32_t) override {
        picture_.showOnScreen();
        paintSprite(sprite(), *card_);
    }

    bool step(uint32_t now, uint32_t& due) override {
        if (t_ > frames_) {
            return false;
        }
        Point at = stepPosition(from_, to_, frames_, t_);
        sprite().drawAt(GetScreenSurface(), at.x, at.y);
        present();
        ++t_;
        due = now + kFrameMilliseconds;
        return true;
    }

    uint32_t expectedMilliseconds() const override { return static_cast<uint32_t>(frames_ + 1) * kFrameMilliseconds; }

private:
    SavedPicture picture_;
    Card* card_;
    Point from_;
    Point to_;
    int32_t frames_;
    int32_t t_ = 0;
};

}  // namespace

int32_t animationFrames() {
    SettingsRecord* settings = settingsRecordIfMade();
    // Before the settings exist, 10 falls outside the table and gives 0, no flights.
    int32_t speed = settings != nullptr ? settings->animationSpeed : 10;
    return speed >= 0 && speed < 10 ? kFramesBySpeed[speed] : 0;
}

void animateCardMove(Card* card, Point from, Point to, int32_t frames) {
    if (card == nullptr || animationFrames() == 0 || frames <= 0) {
        return;
    }
    // The back buffer is left as the flight leaves it, the card where it landed, for what the
    // action draws next; the flight itself is played by the frame loop.
    SavedPicture before = SavedPicture::ofScreen();
    paintSprite(sprite(), *card);
    for (int32_t t = 0; t <= frames; ++t) {
        Point at = stepPosition(from, to, frames, t);
        sprite().drawAt(GetScreenSurface(), at.x, at.y);
    }
    frameHost().queue(std::make_unique<FlightOverlay>(std::move(before), card, from, to, frames));
}

void releaseCardSprite() {
    delete gSprite;
    gSprite = nullptr;
}
