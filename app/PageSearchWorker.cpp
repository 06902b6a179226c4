// The page's searches: the same worker as the desktop's, but the search runs in the page's
// solving worker (a Web Worker), since a page served without cross-origin isolation has no
// threads. The frame loop looks into the mailbox each frame as on the desktop; a cancelled
// search is stopped there at once.
#include "platform/web/WebSolverJobs.h"
#include "solver/SearchText.h"
#include "solver/SearchWorker.h"

SearchWorker::SearchWorker() = default;

SearchWorker::~SearchWorker() {
    endSearches();
}

// The page's worker holds no thread of ours: ending a search is cancelling it.
void SearchWorker::endSearches() {
    cancel();
}

void SearchWorker::start(const Position& position, bool autoplay, const SearchBounds& bounds) {
    cancel();
    job_ = startSolverJob(requestText(SearchRequest{position, autoplay, bounds}));
    current_ = std::make_unique<Search>();
}

void SearchWorker::cancel() {
    if (current_ != nullptr) {
        cancelSolverJob(job_);
        current_.reset();
    }
}

// A reply that cannot be read is no answer found.
std::optional<Answer> SearchWorker::takeAnswer() {
    if (current_ == nullptr) {
        return std::nullopt;
    }
    std::optional<std::string> reply = takeSolverReply(job_);
    if (!reply) {
        return std::nullopt;
    }
    current_.reset();
    std::optional<Answer> answer = readAnswer(*reply);
    return answer ? *answer : Answer{};
}
