#pragma once

#include <optional>

#include "solver/Answer.h"
#include "solver/Position.h"

// Where the game's questions are searched: a search never holds up a frame, so its answer is
// looked for each frame. Each program chooses its own in its main: the desktop's searches on a
// thread (ThreadSearch), the page's in the page's solving worker.
class SearchService {
public:
    virtual ~SearchService() = default;

    // A new search of the position; one still running is cancelled.
    virtual void start(const Position& position, bool autoplay, const SearchBounds& bounds) = 0;

    // The running search's answer is never taken.
    virtual void cancel() = 0;

    virtual bool running() const = 0;

    // The running search's answer once it has come, taken only once; the search then ends.
    virtual std::optional<Answer> takeAnswer() = 0;
};
