#include "board/CardDrag.h"

#include <memory>

#include "board/BoardHitTests.h"
#include "board/CardFlight.h"
#include "platform/Present.h"
#include "rules/GameBoard.h"
#include "rules/MoveRules.h"
#include "rules/PilePositions.h"
#include "ui/FrameHost.h"
#include "ui/Overlay.h"

namespace {

constexpr int32_t kLiftDistance = 4;
constexpr int32_t kCardWidth = 26;
constexpr int32_t kCardHeight = 39;
constexpr int32_t kHalo = 2;  // the highlight reaches this far round a lifted card
constexpr int32_t kFlightFrameMilliseconds = 16;

// Positions travel as unsigned halves: one off the left or top edge reads as a large number.
int32_t signedHalf(int32_t value) {
    return value >= 0x8000 ? value - 0x10000 : value;
}

Point signedPoint(Point point) {
    return Point(signedHalf(point.x), signedHalf(point.y));
}

int32_t limited(int32_t value, int32_t low, int32_t high) {
    return value < low ? low : (value > high ? high : value);
}

// The pile a press holds cards on, as a source: a freecell, then a column.
bool sourceAt(GameBoard& game, Point point, int32_t& kind, int32_t& index) {
    if (freecellHit(game, point.x, point.y, index)) {
        kind = kCellPile;
        return game.freecells[index] != nullptr;
    }
    if (columnHit(game, point.x, point.y, index)) {
        kind = kColumnPile;
        return game.columns[index].iSize > 0;
    }
    return false;
}

bool isSelected(const GameBoard& game, const LiftedCards& lifted) {
    return game.sourceKind == lifted.kind && game.sourceIndex == lifted.index;
}

// Cards let go on any homecell go, as the H key sends them, to the homecell their card fits;
// where none fits, the homecell under them refuses them as a tap there would.
int32_t homecellTargetFor(GameBoard& game, const LiftedCards& dropped, int32_t underneath) {
    const Card* card = sourceCard(game, dropped.kind, dropped.index);
    int32_t fits = card != nullptr ? homecellFor(game, *card) : -1;
    return fits >= 0 ? kFirstHomecellTarget + fits : underneath;
}

}  // namespace

void CardDrag::press(GameBoard& game, Point point) {
    lifted_ = LiftedCards{};
    phase_ = sourceAt(game, point, lifted_.kind, lifted_.index) ? Phase::pressed : Phase::idle;
    pressedAt_ = point;
}

void CardDrag::move(GameBoard& game, Point point) {
    Point at = signedPoint(point);
    if (phase_ == Phase::pressed) {
        int32_t dx = at.x - pressedAt_.x;
        int32_t dy = at.y - pressedAt_.y;
        if (dx * dx + dy * dy <= kLiftDistance * kLiftDistance) {
            return;
        }
        lift(game);
    }
    if (phase_ == Phase::lifted) {
        lifted_.offset = carriedOffset(game, at);
    }
}

// The pickup is a tap on the source: whatever was selected before is let go first, so the
// drop is the second of two taps from nothing selected.
void CardDrag::lift(GameBoard& game) {
    selectedBefore_ = LiftedCards{game.sourceKind, game.sourceIndex};
    game.sourceKind = kNoPile;
    game.tapPile(lifted_.kind, lifted_.index);
    if (!isSelected(game, lifted_)) {
        phase_ = Phase::idle;
        lifted_ = LiftedCards{};
        return;
    }
    lifted_.count = lifted_.kind == kCellPile ? 1 : carriableRun(game, lifted_.index);
    phase_ = Phase::lifted;
}

Point CardDrag::carriedOffset(GameBoard& game, Point point) const {
    Point first = freecellPosition(game, lifted_.index);
    Point last = first;
    if (lifted_.kind == kColumnPile) {
        int32_t size = game.columns[lifted_.index].iSize;
        first = columnPosition(game, lifted_.index, size - liftedCount(game, lifted_));
        last = columnPosition(game, lifted_.index, size - 1);
    }
    int32_t dx = point.x - pressedAt_.x;
    int32_t dy = point.y - pressedAt_.y;
    dx = limited(dx, kHalo - first.x, 239 - kHalo - (first.x + kCardWidth - 1));
    dy = limited(dy, kHalo - first.y, 319 - kHalo - (last.y + kCardHeight - 1));
    return Point(dx, dy);
}

bool CardDrag::release(GameBoard& game, Point point) {
    bool wasLifted = phase_ == Phase::lifted;
    phase_ = Phase::idle;
    if (!wasLifted) {
        lifted_ = LiftedCards{};
        return false;
    }
    Point droppedAt = lifted_.offset;
    LiftedCards dropped = lifted_;
    lifted_ = LiftedCards{};
    Point at = signedPoint(point);
    int32_t kind = kNoPile;
    int32_t index = 0;
    bool onAPile = dropPileAt(game, at.x, at.y, kind, index);
    bool ontoItself = kind == dropped.kind && index == dropped.index;
    // Let go over the pile it started from, the drag was a tap that slid: the release is the tap
    // there, on the selection the press found. Keys may have let go of the pickup meanwhile.
    if (ontoItself && isSelected(game, dropped)) {
        game.sourceKind = selectedBefore_.kind;
        game.sourceIndex = selectedBefore_.index;
        return false;
    }
    if (!isSelected(game, dropped) || !onAPile) {
        game.sourceKind = kNoPile;
        lifted_ = dropped;
        flyBack(droppedAt);
        return true;
    }
    if (kind == kCellPile && index >= kFirstHomecellTarget) {
        index = homecellTargetFor(game, dropped, index);
    }
    int32_t movesBefore = game.currentMove;
    game.carryWithoutFlight = true;
    game.tapPile(kind, index);
    game.carryWithoutFlight = false;
    if (game.currentMove == movesBefore) {
        game.sourceKind = kNoPile;
        lifted_ = dropped;
        flyBack(droppedAt);
    }
    return true;
}

// Half a move's flight, drawn as the frames draw the lifted cards; none when flights are off.
// The frame loop plays it: each step moves the cards, draws the frame and presents it.
class CardDrag::FlyBack : public Overlay {
public:
    FlyBack(CardDrag& drag, Point from) : drag_(drag), from_(from), frames_(animationFrames() / 2) {}

    bool step(uint32_t now, uint32_t& due) override {
        if (t_ >= frames_) {
            drag_.lifted_ = LiftedCards{};
            return false;
        }
        ++t_;
        drag_.lifted_.offset = Point(from_.x - from_.x * t_ / frames_, from_.y - from_.y * t_ / frames_);
        frameHost().renderFrame();
        present();
        due = now + kFlightFrameMilliseconds;
        return true;
    }

    uint32_t expectedMilliseconds() const override {
        return static_cast<uint32_t>(frames_) * kFlightFrameMilliseconds;
    }

private:
    CardDrag& drag_;
    Point from_;
    int32_t frames_;
    int32_t t_ = 0;
};

void CardDrag::flyBack(Point from) {
    frameHost().queue(std::make_unique<FlyBack>(*this, from));
}
