// The page's solving worker: the solver alone, built for a Web Worker
// (platform/web/page/korvalis-solver-worker.js), asked one position at a time. It never sees
// the game, only the position as text, and answers as the desktop's search does.
#include <emscripten.h>

#include <atomic>
#include <string>

#include "solver/SearchText.h"
#include "solver/Solve.h"

// The answer's text, kept until the next question.
extern "C" EMSCRIPTEN_KEEPALIVE const char* solveRequest(const char* request) {
    static std::string reply;
    std::optional<SearchRequest> asked = readRequest(request);
    // The worker is stopped from outside when a search is no longer wanted.
    std::atomic<bool> notCancelled{false};
    Answer answer = asked ? solvePosition(asked->position, asked->autoplay, asked->bounds, notCancelled) : Answer{};
    reply = answerText(answer);
    return reply.c_str();
}

int main() {
    return 0;
}
