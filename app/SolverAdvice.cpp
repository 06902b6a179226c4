#include "app/SolverAdvice.h"

#include <cstdio>
#include <memory>

#include "persist/SettingsRecord.h"
#include "rules/BoardEvents.h"
#include "rules/GameBoard.h"
#include "rules/NamedPile.h"
#include "solver/HistoryPositions.h"
#include "solver/WinningLine.h"
#include "sound/PlaySound.h"
#include "ui/FrameHost.h"
#include "ui/PicturePresented.h"

namespace {

constexpr int32_t kMessageMilliseconds = 2000;
// The frames between two taps of a play-out, so the player can follow each card picked up and
// put down.
constexpr int32_t kFramesBetweenTaps = 8;
constexpr const char* kWayBackTitle = "Back to a win";

bool autoplayOn() {
    return settingsRecord().autoplayEnabled != 0;
}

// The pile a move starts from, as a selection on the board. The board is shown with it at once:
// the click's sound holds the game up for its pause, and the hint need not wait for it.
void selectPile(GameBoard& game, char pile) {
    game.sourceKind = boardKindOf(pile);
    game.sourceIndex = pileIndexOf(pile);
    frameHost().renderFrame();
    frameHost().queue(std::make_unique<PicturePresented>());
    playSound(SoundId::click, settingsRecord().soundEnabled != 0);
}

bool selects(const GameBoard& game, char pile) {
    return game.sourceKind == boardKindOf(pile) && game.sourceIndex == pileIndexOf(pile);
}

}  // namespace

SolverAdvice::SolverAdvice(std::unique_ptr<SearchService> search, AdviceLoop loop)
    : search_(std::move(search)), loop_(std::move(loop)) {}

void SolverAdvice::boardChangedWithoutInput() {
    if (loop_.boardChangedWithoutInput) {
        loop_.boardChangedWithoutInput();
    }
}

void SolverAdvice::askWhetherWinnable(GameBoard& game) {
    wantsVerdict_ = true;
    ask(game);
}

void SolverAdvice::askForHint(GameBoard& game) {
    Position position = positionOf(game);
    // A second request, with the board unchanged and the hinted pile still selected, plays the
    // move: the source is already chosen, so tapping the target is enough. With another selection
    // the hint is given afresh.
    if (hint_ && hintAt_ == position && selects(game, hint_->from)) {
        // Copied out first, because the reset destroys the move it is read from.
        char to = hint_->to;
        hint_.reset();
        tapNamedPile(game, to);
        return;
    }
    wantsHint_ = true;
    ask(game);
}

void SolverAdvice::playItOut(GameBoard& game) {
    wantsPlayOut_ = true;
    ask(game);
}

bool SolverAdvice::stopPlayingOut(GameBoard& game) {
    if (!playingOut_ && !wantsPlayOut_) {
        return false;
    }
    // A card the play-out picked up is put back: the game stops between two moves.
    if (playingOut_ && game.sourceKind != kNoPile) {
        game.sourceKind = kNoPile;
        boardChangedWithoutInput();
    }
    playingOut_ = false;
    wantsPlayOut_ = false;
    return true;
}

void SolverAdvice::backToWinnable(GameBoard& game) {
    wantsVerdict_ = false;
    wantsHint_ = false;
    wantsPlayOut_ = false;
    std::vector<Position> way = positionsOfHistory(game);
    size_t last = way.size() - 1;
    back_ = WayBack{way.back(), std::move(way), last};
    followWayBack(game, true);
}

// Answers at once what is known; otherwise searches, unless the same search is running. A
// question asked on the way back leaves the way.
void SolverAdvice::ask(GameBoard& game) {
    back_.reset();
    Position position = positionOf(game);
    bool autoplay = autoplayOn();
    size_t next = 0;
    if (knows(position, autoplay, next)) {
        lookForAnswer(game, true);
        return;
    }
    search(position, autoplay);
}

void SolverAdvice::search(const Position& position, bool autoplay) {
    if (!search_->running() || searched_ != position || searchedAutoplay_ != autoplay) {
        search_->start(position, autoplay, SearchBounds{});
        searched_ = position;
        searchedAutoplay_ = autoplay;
    }
}

void SolverAdvice::lookForAnswer(GameBoard& game, bool boardInView) {
    if (back_) {
        followWayBack(game, boardInView);
        return;
    }
    if (playingOut_) {
        playNextTap(game, boardInView);
        return;
    }
    if (!search_->running() && !wantsVerdict_ && !wantsHint_ && !wantsPlayOut_) {
        return;
    }
    Position position = positionOf(game);
    bool autoplay = autoplayOn();
    if (search_->running() && (searched_ != position || searchedAutoplay_ != autoplay)) {
        search_->cancel();
    }
    if (std::optional<Answer> answer = search_->takeAnswer()) {
        remember(*answer);
    }
    size_t next = 0;
    if (!knows(position, autoplay, next)) {
        // Asked about a position the board has left: nothing is given.
        if (!search_->running()) {
            wantsVerdict_ = false;
            wantsHint_ = false;
            wantsPlayOut_ = false;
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
    if (wantsPlayOut_) {
        wantsPlayOut_ = false;
        startPlayingOut(position, autoplay);
    }
}

void SolverAdvice::remember(const Answer& answer) {
    Known known;
    known.asked = searched_;
    known.autoplay = searchedAutoplay_;
    known.verdict = answer.verdict;
    if (answer.verdict == Verdict::solved) {
        known.before = positionsAlong(searched_, answer.moves, known.autoplay);
        // The position after the last move is dropped, so that before[k] is the one moves[k] is
        // played from.
        known.before.pop_back();
        known.moves = answer.moves;
    }
    // A cancelled search says nothing of the position.
    if (answer.verdict != Verdict::cancelled) {
        known_ = std::move(known);
    }
}

// On success next is the index of the move to play. In a line of five moves, a board equal to
// before[2] gives 2, which leaves three to go.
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
    // Off the line only the searched position itself is known. An unsolved result stores no moves,
    // so next is then 0.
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
    // Called only for next: the caller has already found the position known, so known_ is set.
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
    boardChangedWithoutInput();
}

void SolverAdvice::startPlayingOut(const Position& position, bool autoplay) {
    size_t next = 0;
    knows(position, autoplay, next);
    if (known_->verdict == Verdict::solved && next < known_->moves.size()) {
        playingOut_ = true;
        framesToNextTap_ = 0;
        return;
    }
    ++answersGiven_;
    showVerdict(known_->verdict, 0, "Play it out");
}

// One tap a turn, as the player would make them: the pile the next move of the line leaves,
// then the pile it goes to. The move that wins is the solver's, and the win is not counted.
void SolverAdvice::playNextTap(GameBoard& game, bool boardInView) {
    if (settingsRecord().state != AppState::playing || (loop_.suspended && loop_.suspended())) {
        playingOut_ = false;
        return;
    }
    if (!boardInView || framesToNextTap_-- > 0) {
        return;
    }
    Position position = positionOf(game);
    size_t next = 0;
    if (!knows(position, autoplayOn(), next) || known_->verdict != Verdict::solved || next >= known_->moves.size()) {
        playingOut_ = false;
        return;
    }
    PileMove move = known_->moves[next];
    framesToNextTap_ = kFramesBetweenTaps;
    boardChangedWithoutInput();
    if (!selects(game, move.from)) {
        game.sourceKind = kNoPile;
        tapNamedPile(game, move.from);
        return;
    }
    game.playedBySolver = true;
    tapNamedPile(game, move.to);
    game.playedBySolver = false;
    // A move the game refuses would be tried for ever.
    if (positionOf(game) == position) {
        playingOut_ = false;
    }
}

// From the latest position back, each is asked about in turn, one search at a time, until one
// can be won or the deal is reached. A move made meanwhile leaves the way.
void SolverAdvice::followWayBack(GameBoard& game, bool boardInView) {
    if (positionOf(game) != back_->from) {
        search_->cancel();
        back_.reset();
        return;
    }
    if (std::optional<Answer> answer = search_->takeAnswer()) {
        remember(*answer);
    }
    bool autoplay = autoplayOn();
    size_t next = 0;
    for (;;) {
        const Position& at = back_->way[back_->at];
        if (!knows(at, autoplay, next)) {
            search(at, autoplay);
            return;
        }
        if (known_->verdict == Verdict::solved || back_->at == 0) {
            break;
        }
        --back_->at;
    }
    if (boardInView) {
        endWayBack(game);
    }
}

void SolverAdvice::endWayBack(GameBoard& game) {
    size_t movesBack = back_->way.size() - 1 - back_->at;
    back_.reset();
    ++answersGiven_;
    if (known_->verdict != Verdict::solved) {
        lastMessage_ = "No win found, even from the deal.";
        boardEvents().showMessage(lastMessage_.c_str(), kWayBackTitle, BoardSound::none, kMessageMilliseconds);
        return;
    }
    if (movesBack == 0) {
        size_t next = 0;
        knows(positionOf(game), autoplayOn(), next);
        showVerdict(Verdict::solved, known_->moves.size() - next, kWayBackTitle);
        return;
    }
    game.sourceKind = kNoPile;
    for (size_t k = 0; k < movesBack; ++k) {
        game.undoMove();
    }
    boardChangedWithoutInput();
    char text[100];
    std::snprintf(text, sizeof text, "Took back %zu %s.", movesBack, movesBack == 1 ? "move" : "moves");
    lastMessage_ = text;
    boardEvents().showMessage(text, kWayBackTitle, BoardSound::none, kMessageMilliseconds);
}

std::unique_ptr<Advice> makeAdvice(std::unique_ptr<SearchService> search, AdviceLoop loop) {
    return std::make_unique<SolverAdvice>(std::move(search), std::move(loop));
}
