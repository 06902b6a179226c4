/*
 * Hands solver requests to the page as text and fetches replies by job number, without waiting: a
 * caller asks again until the reply has come.
 */
#include "platform/web/WebSolverJobs.h"

#include <emscripten.h>

#include <vector>

namespace {

EM_JS(int32_t, postJob, (const char* request), { return Module.web.startSolverJob(UTF8ToString(request)); });

// The reply's length in bytes, or -1 while it has not come.
EM_JS(int32_t, replyLength, (int32_t job), {
    const reply = Module.web.peekSolverReply(job);
    return reply === null ? -1 : lengthBytesUTF8(reply);
});

EM_JS(void, copyReply, (int32_t job, char* into, int32_t size), {
    stringToUTF8(Module.web.takeSolverReply(job), into, size);
});

EM_JS(void, dropJob, (int32_t job), { Module.web.cancelSolverJob(job); });

}  // namespace

int32_t startSolverJob(const std::string& request) {
    return postJob(request.c_str());
}

std::optional<std::string> takeSolverReply(int32_t job) {
    int32_t length = replyLength(job);
    if (length < 0) {
        return std::nullopt;
    }
    // One byte more for the closing zero that stringToUTF8 writes: a reply of 5 bytes is copied
    // into 6, and the string returned holds 5.
    std::vector<char> reply(static_cast<size_t>(length) + 1);
    copyReply(job, reply.data(), length + 1);
    return std::string(reply.data(), static_cast<size_t>(length));
}

void cancelSolverJob(int32_t job) {
    dropJob(job);
}
