#pragma once

#include <optional>
#include <vector>

#include "solver/SearchService.h"

namespace fake {

// A search service that answers when the test says: it records each search started and
// cancelled, and hands over `reply` at the first look after the test sets it.
class ScriptedSearch : public SearchService {
public:
    std::vector<Position> started;
    int cancels = 0;
    std::optional<Answer> reply;

    void start(const Position& position, bool, const SearchBounds&) override {
        cancel();
        started.push_back(position);
        running_ = true;
    }

    void cancel() override {
        if (running_) {
            ++cancels;
            running_ = false;
        }
    }

    bool running() const override { return running_; }

    std::optional<Answer> takeAnswer() override {
        if (!running_ || !reply) {
            return std::nullopt;
        }
        running_ = false;
        std::optional<Answer> answer = std::move(reply);
        reply.reset();
        return answer;
    }

private:
    bool running_ = false;
};

}  // namespace fake
