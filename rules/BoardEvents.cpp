#include "rules/BoardEvents.h"

#include "foundation/HandedDown.h"

namespace {

// With no view there is nothing to draw or fly, and no box to show: the rules play on alone.
class NoView : public BoardEvents {
public:
    int32_t animationFrames() override { return 0; }
    void redrawBoard() override {}
    void flyCard(Card*, Point, Point, int32_t) override {}
    void startDealAnimation() override {}
    void showMessage(const char*, const char*, BoardSound, int32_t) override {}
    void pumpMessages() override {}
    void loadCardFronts() override {}
};

NoView gNoView;
HandedDown<BoardEvents> gEvents;

}  // namespace

BoardEvents::~BoardEvents() {
    gEvents.takeBack(this);
}

void setBoardEvents(BoardEvents* events) {
    gEvents.handDown(events);
}

BoardEvents& boardEvents() {
    return gEvents.get() != nullptr ? *gEvents.get() : gNoView;
}
