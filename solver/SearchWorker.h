#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "solver/Answer.h"
#include "solver/Position.h"

// Searches on a thread of their own, so a frame never waits for one. The game is played on
// one thread: a search gets a copy of the position as plain values and hands its answer back
// through a mailbox the frame loop looks into; nothing of the game is touched from the thread.
class SearchWorker {
public:
    SearchWorker();
    SearchWorker(const SearchWorker&) = delete;
    SearchWorker& operator=(const SearchWorker&) = delete;

    // Cancels what is still running and waits for it.
    ~SearchWorker();

    // Cancels every search and waits until each has ended. The end of the process does it for
    // every worker alive, as it does not wait for their owners to go.
    void endSearches();

    // A new search; one still running is cancelled.
    void start(const Position& position, bool autoplay, const SearchBounds& bounds);

    // The running search stops at its next look at the flag; its answer is never taken.
    void cancel();

    bool running() const { return current_ != nullptr; }

    // The answer of the running search once it is in the mailbox.
    std::optional<Answer> takeAnswer();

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
    // In the page the search runs in the page's worker instead (app/PageSearchWorker.cpp): the
    // number of its job there.
    [[maybe_unused]] int32_t job_ = 0;
};
