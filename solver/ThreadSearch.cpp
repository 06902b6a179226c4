#include "solver/ThreadSearch.h"

#include <cstdlib>

#include "solver/Solve.h"

namespace {

void endEverySearch();

// The thread searches alive. They are made, used and let go on the game's thread, which is also
// the one that ends the process. The list is never let go: a search may outlive the end of the
// process's own objects, as one held by a test's listener does.
std::vector<ThreadSearch*>& liveSearches() {
    static auto* searches = new std::vector<ThreadSearch*>;
    static const bool endsWithTheProcess = std::atexit(endEverySearch) == 0;
    (void)endsWithTheProcess;
    return *searches;
}

void endEverySearch() {
    for (ThreadSearch* search : liveSearches()) {
        search->endSearches();
    }
}

}  // namespace

ThreadSearch::ThreadSearch() {
    liveSearches().push_back(this);
}

ThreadSearch::~ThreadSearch() {
    endSearches();
    std::erase(liveSearches(), this);
}

void ThreadSearch::endSearches() {
    cancel();
    for (std::unique_ptr<Search>& search : cancelled_) {
        search->thread.join();
    }
    cancelled_.clear();
}

void ThreadSearch::start(const Position& position, bool autoplay, const SearchBounds& bounds) {
    cancel();
    joinFinished();
    auto search = std::make_unique<Search>();
    search->mailbox = std::make_shared<Mailbox>();
    std::shared_ptr<Mailbox> mailbox = search->mailbox;
    search->thread = std::thread([mailbox, position, autoplay, bounds] {
        Answer answer = solvePosition(position, autoplay, bounds, mailbox->cancelled);
        std::lock_guard<std::mutex> hold(mailbox->lock);
        mailbox->answer = std::move(answer);
    });
    current_ = std::move(search);
}

void ThreadSearch::cancel() {
    if (current_ != nullptr) {
        current_->mailbox->cancelled = true;
        cancelled_.push_back(std::move(current_));
    }
}

std::optional<Answer> ThreadSearch::takeAnswer() {
    joinFinished();
    if (current_ == nullptr || !current_->mailbox->holdsAnswer()) {
        return std::nullopt;
    }
    current_->thread.join();
    Answer answer = std::move(*current_->mailbox->answer);
    current_.reset();
    return answer;
}

void ThreadSearch::joinFinished() {
    std::erase_if(cancelled_, [](std::unique_ptr<Search>& search) {
        if (!search->mailbox->holdsAnswer()) {
            return false;
        }
        search->thread.join();
        return true;
    });
}
