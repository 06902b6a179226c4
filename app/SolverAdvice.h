#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Advice.h"
#include "foundation/PileMove.h"
#include "solver/Answer.h"
#include "solver/Position.h"
#include "solver/SearchService.h"

class GameBoard;

// The advice of the solver, over the search service its program hands it; each frame looks for
// the answer. A move, an undo or a new deal before the answer makes the question moot and
// cancels the search.
// A winning line once found is kept, so the questions asked along it are answered at once.
class SolverAdvice : public Advice {
public:
    explicit SolverAdvice(std::unique_ptr<SearchService> search, AdviceLoop loop = {});

    void askWhetherWinnable(GameBoard& game) override;
    void askForHint(GameBoard& game) override;
    void playItOut(GameBoard& game) override;
    bool stopPlayingOut(GameBoard& game) override;
    void backToWinnable(GameBoard& game) override;
    void lookForAnswer(GameBoard& game, bool boardInView) override;

    // How many answers have been given, in a box or as a selected card, and the last box's text.
    int32_t answersGiven() const { return answersGiven_; }
    const std::string& lastMessage() const { return lastMessage_; }

    // A play-out and the way back also keep the frames coming.
    bool searching() const override { return search_->running() || playingOut_ || back_.has_value(); }

    bool playingOut() const { return playingOut_; }

private:
    // What is known of one position: the verdict, and for a won game the line from there, with
    // the position before each of its moves.
    struct Known {
        Position asked;
        bool autoplay = false;
        Verdict verdict = Verdict::outOfTime;
        std::vector<Position> before;
        std::vector<PileMove> moves;
    };

    // The way back from where F6 was pressed: the positions from the deal on, and the one
    // being asked about.
    struct WayBack {
        Position from;
        std::vector<Position> way;
        size_t at = 0;
    };

    void ask(GameBoard& game);
    void search(const Position& position, bool autoplay);
    void remember(const Answer& answer);

    // Where the position lies on the known line: the index of the next move, or -1; for a
    // position known not to be won, the end of the line.
    bool knows(const Position& position, bool autoplay, size_t& next) const;

    void showVerdict(Verdict verdict, size_t movesLeft, const char* title);
    void giveVerdict(const Position& position, bool autoplay);
    void giveHint(GameBoard& game, const Position& position, bool autoplay);
    void startPlayingOut(const Position& position, bool autoplay);
    void playNextTap(GameBoard& game, bool boardInView);
    void followWayBack(GameBoard& game, bool boardInView);
    void endWayBack(GameBoard& game);

    std::unique_ptr<SearchService> search_;
    AdviceLoop loop_;
    void boardChangedWithoutInput();
    Position searched_;
    bool searchedAutoplay_ = false;
    bool wantsVerdict_ = false;
    bool wantsHint_ = false;
    bool wantsPlayOut_ = false;
    bool playingOut_ = false;
    int32_t framesToNextTap_ = 0;
    std::optional<WayBack> back_;
    std::optional<Known> known_;
    std::optional<PileMove> hint_;
    Position hintAt_;
    int32_t answersGiven_ = 0;
    std::string lastMessage_;
};
