#pragma once

// Ends the process; the exit handlers run.
[[noreturn]] void endProcess(int exitCode);
