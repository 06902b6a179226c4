#pragma once

#include <cstdint>
#include <optional>

#include "solver/SearchService.h"

// The page's searches: each runs in the page's solving worker (a Web Worker), since a page
// served without cross-origin isolation has no threads. The position goes there as text and
// the answer comes back as text; a cancelled search is stopped there at once.
class PageSearch : public SearchService {
public:
    PageSearch() = default;
    PageSearch(const PageSearch&) = delete;
    PageSearch& operator=(const PageSearch&) = delete;
    ~PageSearch() override;

    void start(const Position& position, bool autoplay, const SearchBounds& bounds) override;
    void cancel() override;
    bool running() const override { return job_.has_value(); }
    std::optional<Answer> takeAnswer() override;

private:
    // The running search's job in the worker.
    std::optional<int32_t> job_;
};
