#pragma once

#include <memory>

class SearchService;

// What the entry routine does before the main routine: the single-copy test, the back buffer,
// the window, the display and input, the key codes, the input state and the seed. False when
// another copy runs or the window cannot be made; a display that cannot be opened ends the
// program.
bool openProgram();

// The program's main function: openProgram, then the main routine, and the orderly close
// when the main routine returns after a failed start-up. The advice searches on the service the
// program chose. Returns 1 when the game could not start, 0 when another copy runs.
int entryRoutine(std::unique_ptr<SearchService> search);
