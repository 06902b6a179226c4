#pragma once

// The single orderly end of the program. It saves nothing: callers that keep the game save
// first. A failure ends the program with a status other than 0, so scripts and launchers see it.
[[noreturn]] void exitProgram(int exitCode = 0);
