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
