#pragma once

class GameContext;

// The game is suspended while it has handed the display back: frames still run and commands
// still act, but nothing is drawn or presented.
bool isSuspended(const GameContext& context);

// An explicit suspend request (the suspend keys, the menu's "Suspend", message 1023): the game
// deactivates itself, and on the desktop its window is also put away.
void suspendGame(GameContext& context);

// Entered on deactivation and loss of focus; left on activation and focus regained.
void suspend(GameContext& context);
void resume(GameContext& context);

