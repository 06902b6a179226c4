#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The page's solving worker: a Web Worker that runs the solver beside the game, so a search
// never holds up a frame and the page needs no threads of its own. A job is one request text;
// its reply comes back as text some frames later.

// Hands the request to the worker; the number names the job.
int32_t startSolverJob(const std::string& request);

// The job's reply, once it has come; it is taken only once.
std::optional<std::string> takeSolverReply(int32_t job);

// The job's reply is never wanted: the worker stops it at once.
void cancelSolverJob(int32_t job);
