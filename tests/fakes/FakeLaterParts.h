#pragma once

#include <functional>
#include <string>
#include <vector>

// Recording stand-ins for the parts the loop calls whose behaviour arrives later: the board
// view, the splash, the menu bar, the game's message box and the game's moves. Each call is
// logged as a short line such as "newGame(1)".
namespace fake {

struct Controls {
    bool menuTakesRelease = false;  // the menu bar's stylusUp returns true
    bool menuOpen = false;          // the menu bar's anyOpen returns true
    bool echo = false;              // every call is also written to standard error
    std::function<void()> duringUndo;  // work the undo does, such as a flight pumping messages
};

Controls& controls();
const std::vector<std::string>& calls();
void clearCalls();

// The calls that start with the given prefix, in order.
std::vector<std::string> callsStartingWith(const std::string& prefix);

}  // namespace fake
