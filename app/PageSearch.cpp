#include "app/PageSearch.h"

#include <string>

#include "platform/web/WebSolverJobs.h"
#include "solver/SearchText.h"

// The worker holds no thread of ours: ending a search is cancelling it.
PageSearch::~PageSearch() {
    cancel();
}

void PageSearch::start(const Position& position, bool autoplay, const SearchBounds& bounds) {
    cancel();
    job_ = startSolverJob(requestText(SearchRequest{position, autoplay, bounds}));
}

void PageSearch::cancel() {
    if (job_) {
        cancelSolverJob(*job_);
        job_.reset();
    }
}

// A reply that cannot be read is no answer found.
std::optional<Answer> PageSearch::takeAnswer() {
    if (!job_) {
        return std::nullopt;
    }
    std::optional<std::string> reply = takeSolverReply(*job_);
    if (!reply) {
        return std::nullopt;
    }
    job_.reset();
    std::optional<Answer> answer = readAnswer(*reply);
    return answer ? *answer : Answer{};
}
