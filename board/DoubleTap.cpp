#include "board/DoubleTap.h"

#include "board/BoardTap.h"
#include "persist/SettingsRecord.h"
#include "platform/Window.h"
#include "rules/GameBoard.h"
#include "rules/MoveRules.h"
#include "sound/PlaySound.h"

namespace {

int32_t firstEmptyFreecell(const GameBoard& game) {
    for (int32_t f = 0; f < kFreecells; ++f) {
        if (game.freecells[f] == nullptr) {
            return f;
        }
    }
    return -1;
}

// A card already in a freecell has no freecell to go to.
void sendOnward(GameBoard& game, const Card& card) {
    int32_t home = homecellFor(game, card);
    int32_t freecell = game.sourceKind == kColumnPile ? firstEmptyFreecell(game) : -1;
    if (home >= 0) {
        game.tapPile(kCellPile, kFirstHomecellTarget + home);
    } else if (freecell >= 0) {
        game.tapPile(kCellPile, freecell);
    } else {
        playSound(SoundId::error, settingsRecord().soundEnabled != 0);
        game.sourceKind = kNoPile;
    }
}

}  // namespace

void DoubleTap::tap(GameBoard& game, Point point, uint32_t releasedAt) {
    bool second = isSecondTap(game, point, releasedAt);
    armed_ = false;
    if (second) {
        sendOnward(game, *card_);
        return;
    }
    bool noneBefore = game.sourceKind == kNoPile;
    tapBoardAt(game, point);
    if (noneBefore && game.sourceKind != kNoPile) {
        arm(game, releasedAt);
    }
}

// The same card still picked up, by the tap before, on the pile this tap lies on; a move, a
// drop or a key in between has let go of it or moved it.
bool DoubleTap::isSecondTap(GameBoard& game, Point point, uint32_t releasedAt) const {
    if (!armed_ || releasedAt - pickedUpAt_ > doubleClickMilliseconds()) {
        return false;
    }
    int32_t kind = kNoPile;
    int32_t index = 0;
    pileTappedAt(game, point, kind, index);
    return kind == kind_ && index == index_ && game.sourceKind == kind_ && game.sourceIndex == index_ &&
           sourceCard(game, game.sourceKind, game.sourceIndex) == card_ && card_ != nullptr;
}

void DoubleTap::arm(GameBoard& game, uint32_t releasedAt) {
    armed_ = true;
    kind_ = game.sourceKind;
    index_ = game.sourceIndex;
    card_ = sourceCard(game, game.sourceKind, game.sourceIndex);
    pickedUpAt_ = releasedAt;
}
