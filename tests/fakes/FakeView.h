#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Recording stand-ins for the parts the loop and the rules call whose behaviour arrives later:
// the board view with its card flights and deal animation, the splash, the menu bar and the
// game's message box. Each call is logged as a short line such as "startDealAnimation" or
// "flight(KH,(5,213),(2,57),5)".
namespace fake {

struct Controls {
    bool menuTakesRelease = false;  // the menu bar's stylusUp returns true
    bool menuOpen = false;          // the menu bar's anyOpen returns true
    bool echo = false;              // every call is also written to standard error
    int32_t flightFrames = 10;      // what animationFrames returns
    std::function<void()> duringFlight;  // work a flight does, such as pumping messages
};

Controls& controls();
const std::vector<std::string>& calls();
void clearCalls();

// The calls that start with the given prefix, in order.
std::vector<std::string> callsStartingWith(const std::string& prefix);

}  // namespace fake
