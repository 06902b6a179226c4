#pragma once

#include <cstdint>

// Where the frame loop is within its frame: taking the frame's input (each action's overlays
// played before the next acts), what follows the input, the wait for the 20 ms to pass, the
// drawing (a deal's flight played before the present), or between frames.
struct LoopFrame {
    enum class Phase { none, input, endOfInput, afterInput, waiting, drawing, presented };

    Phase phase = Phase::none;
    uint32_t start = 0;
    uint32_t input = 0;  // the serial of the last event that came before the frame began
    bool stylusTaken = false;
    bool inputStopped = false;
    bool waitedOnce = false;
    bool suspendedByF4 = false;
    bool suspendedByF3 = false;
    // A box start-up showed is played before the first frame.
    bool startingUp = false;
    // Inside a turn of the loop, or its start-up.
    bool inTurn = false;
    // After a frame that kept its picture the loop sleeps until input comes.
    bool idle = false;
    uint32_t idleSince = 0;
};
