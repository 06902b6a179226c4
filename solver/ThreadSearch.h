#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "solver/SearchService.h"

// The desktop's searches, each on a thread of its own. The game is played on one thread: a
// search gets a copy of the position as plain values and hands its answer back through a
// mailbox the frame loop looks into; nothing of the game is touched from the thread.
class ThreadSearch : public SearchService {
public:
    ThreadSearch();
    ThreadSearch(const ThreadSearch&) = delete;
    ThreadSearch& operator=(const ThreadSearch&) = delete;

    // Cancels what is still running and waits for it.
    ~ThreadSearch() override;

    // Cancels every search and waits until each has ended. The end of the process does it for
    // every search service alive, as it does not wait for their owners to go.
    void endSearches();

    void start(const Position& position, bool autoplay, const SearchBounds& bounds) override;

    // The running search stops at its next look at the flag.
    void cancel() override;

    bool running() const override { return current_ != nullptr; }

    std::optional<Answer> takeAnswer() override;

private:
    struct Mailbox {
        std::atomic<bool> cancelled{false};
        std::mutex lock;
        std::optional<Answer> answer;

        bool holdsAnswer() {
            std::lock_guard<std::mutex> hold(lock);
            return answer.has_value();
        }
    };
    struct Search {
        std::shared_ptr<Mailbox> mailbox;
        std::thread thread;
    };

    // Joins the cancelled searches that have finished.
    void joinFinished();

    std::unique_ptr<Search> current_;
    std::vector<std::unique_ptr<Search>> cancelled_;
};
