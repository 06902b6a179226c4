#include "solver/SearchWorker.h"

#include <cstdlib>

#include "solver/Solve.h"

namespace {

void endEverySearch();

// The workers alive. They are made, used and let go on the game's thread, which is also the
// one that ends the process. The list is never let go: a worker may outlive the end of
// the process's own objects, as one held by a test's listener does.
std::vector<SearchWorker*>& liveWorkers() {
    static auto* workers = new std::vector<SearchWorker*>;
    static const bool endsWithTheProcess = std::atexit(endEverySearch) == 0;
    (void)endsWithTheProcess;
    return *workers;
}

void endEverySearch() {
    for (SearchWorker* worker : liveWorkers()) {
        worker->endSearches();
    }
}

}  // namespace

SearchWorker::SearchWorker() {
    liveWorkers().push_back(this);
}

SearchWorker::~SearchWorker() {
    endSearches();
    std::erase(liveWorkers(), this);
}

void SearchWorker::endSearches() {
    cancel();
    for (std::unique_ptr<Search>& search : cancelled_) {
        search->thread.join();
    }
    cancelled_.clear();
}

void SearchWorker::start(const Position& position, bool autoplay, const SearchBounds& bounds) {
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

void SearchWorker::cancel() {
    if (current_ != nullptr) {
        current_->mailbox->cancelled = true;
        cancelled_.push_back(std::move(current_));
    }
}

std::optional<Answer> SearchWorker::takeAnswer() {
    joinFinished();
    if (current_ == nullptr || !current_->mailbox->holdsAnswer()) {
        return std::nullopt;
    }
    current_->thread.join();
    Answer answer = std::move(*current_->mailbox->answer);
    current_.reset();
    return answer;
}

void SearchWorker::joinFinished() {
    std::erase_if(cancelled_, [](std::unique_ptr<Search>& search) {
        if (!search->mailbox->holdsAnswer()) {
            return false;
        }
        search->thread.join();
        return true;
    });
}
