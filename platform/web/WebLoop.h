#pragma once

#include <cstdint>

// The page's frame loop for a game that never waits inside a call: the browser's timers run one
// turn after another. A turn runs what is due at the current tick count and returns the tick
// count at which it next needs to run; an event the page takes brings that turn forward.
using WebTurn = uint32_t (*)();

// Runs the first turn as soon as the page is free and leaves main, keeping the page's module
// alive: the turns go on from the browser's timers. Never returns.
[[noreturn]] void runWebLoop(WebTurn turn);

// No turn runs after this; the game has ended.
void stopWebLoop();

// Whether a message waits for the game, in the one queue or still with the page. A turn that
// leaves one for a loop that takes messages asks for the next at once, as the desktop's wait for
// a turn ends at once when a message waits.
bool pageMessageWaiting();
