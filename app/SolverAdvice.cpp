#include "app/SolverAdvice.h"

#include <cstdio>

#include "app/KeptPicture.h"
#include "persist/SettingsRecord.h"
#include "platform/Present.h"
#include "rules/BoardEvents.h"
#include "rules/GameBoard.h"
#include "rules/NamedPile.h"
#include "solver/WinningLine.h"
#include "sound/PlaySound.h"
#include "ui/FrameHost.h"

namespace {

constexpr int32_t kMessageMilliseconds = 2000;

bool autoplayOn() {
    return settingsRecord().autoplayEnabled != 0;
}

// The pile a move starts from, as a selection on the board. The board is shown with it at once:
// the click's sound holds the game up for its pause, and the hint need not wait for it.
void selectPile(GameBoard& game, char pile) {
    game.sourceKind = boardKindOf(pile);
    game.sourceIndex = pileIndexOf(pile);
    frameHost().renderFrame();
    present();
    playSound(SoundId::click, settingsRecord().soundEnabled != 0);
}

bool selects(const GameBoard& game, char pile) {
    return game.sourceKind == boardKindOf(pile) && game.sourceIndex == pileIndexOf(pile);
}

}  // namespace

void SolverAdvice::askWhetherWinnable(GameBoard& game) {
    wantsVerdict_ = true;
    ask(game);
}

void SolverAdvice::askForHint(GameBoard& game) {
    Position position = positionOf(game);
    if (hint_ && hintAt_ == position && selects(game, hint_->from)) {
        char to = hint_->to;
        hint_.reset();
        tapNamedPile(game, to);
        return;
    }
    wantsHint_ = true;
    ask(game);
}

// Answers at once what is known; otherwise searches, unless the same search is running.
void SolverAdvice::ask(GameBoard& game) {
    Position position = positionOf(game);
    bool autoplay = autoplayOn();
    size_t next = 0;
    if (knows(position, autoplay, next)) {
        lookForAnswer(game, true);
        return;
    }
    if (!worker_.running() || searched_ != position || searchedAutoplay_ != autoplay) {
        worker_.start(position, autoplay, SearchBounds{});
        searched_ = position;
        searchedAutoplay_ = autoplay;
    }
}

void SolverAdvice::lookForAnswer(GameBoard& game, bool boardInView) {
    if (!worker_.running() && !wantsVerdict_ && !wantsHint_) {
        return;
    }
    Position position = positionOf(game);
    bool autoplay = autoplayOn();
    if (worker_.running() && (searched_ != position || searchedAutoplay_ != autoplay)) {
        worker_.cancel();
    }
    if (std::optional<Answer> answer = worker_.takeAnswer()) {
        remember(*answer);
    }
    size_t next = 0;
    if (!knows(position, autoplay, next)) {
        // Asked about a position the board has left: nothing is given.
        if (!worker_.running()) {
            wantsVerdict_ = false;
            wantsHint_ = false;
        }
        return;
    }
    if (!boardInView) {
        return;
    }
    if (wantsHint_) {
        wantsHint_ = false;
        giveHint(game, position, autoplay);
    }
    if (wantsVerdict_) {
        wantsVerdict_ = false;
        giveVerdict(position, autoplay);
    }
}

void SolverAdvice::remember(const Answer& answer) {
    Known known;
    known.asked = searched_;
    known.autoplay = searchedAutoplay_;
    known.verdict = answer.verdict;
    if (answer.verdict == Verdict::solved) {
        known.before = positionsAlong(searched_, answer.moves, known.autoplay);
        known.before.pop_back();
        known.moves = answer.moves;
    }
    // A cancelled search says nothing of the position.
    if (answer.verdict != Verdict::cancelled) {
        known_ = std::move(known);
    }
}

bool SolverAdvice::knows(const Position& position, bool autoplay, size_t& next) const {
    if (!known_ || known_->autoplay != autoplay) {
        return false;
    }
    // The last visit: from there the line only goes forward, even where it passes a position twice.
    for (size_t k = known_->before.size(); k-- > 0;) {
        if (known_->before[k] == position) {
            next = k;
            return true;
        }
    }
    next = known_->moves.size();
    return known_->asked == position;
}

void SolverAdvice::showVerdict(Verdict verdict, size_t movesLeft, const char* title) {
    char text[100];
    if (verdict == Verdict::solved) {
        std::snprintf(text, sizeof text, "This game can still be won. %zu %s to go.", movesLeft,
                      movesLeft == 1 ? "move" : "moves");
    } else {
        std::snprintf(text, sizeof text, "%s",
                      verdict == Verdict::lost ? "No way to win from here." : "No answer found in time.");
    }
    lastMessage_ = text;
    boardEvents().showMessage(text, title, BoardSound::none, kMessageMilliseconds);
}

void SolverAdvice::giveVerdict(const Position& position, bool autoplay) {
    size_t next = 0;
    knows(position, autoplay, next);
    ++answersGiven_;
    showVerdict(known_->verdict, known_->moves.size() - next, "Can I still win?");
}

void SolverAdvice::giveHint(GameBoard& game, const Position& position, bool autoplay) {
    size_t next = 0;
    knows(position, autoplay, next);
    ++answersGiven_;
    if (known_->verdict != Verdict::solved || next >= known_->moves.size()) {
        showVerdict(known_->verdict, 0, "Hint");
        return;
    }
    hint_ = known_->moves[next];
    hintAt_ = position;
    selectPile(game, hint_->from);
    // The halo comes without input: the kept picture must be drawn again.
    noteInput();
}

std::unique_ptr<Advice> makeAdvice() {
    return std::make_unique<SolverAdvice>();
}
