#pragma once

// The single orderly end of the program. It saves nothing: callers that keep the game save
// first.
[[noreturn]] void exitProgram();
