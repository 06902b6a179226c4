#pragma once

#include <cstdint>

class GameContext;

// The game window's procedure: the one place where the platform's events reach the game, handed
// with the context the loop runs as the loop takes them.
int32_t windowProc(GameContext& context, uint32_t message, uint32_t first, uint32_t second);

// Delivers a message to the window procedure at once and returns when it has been handled.
int32_t sendMessage(GameContext& context, uint32_t message, uint32_t first, uint32_t second);

// Dispatches every waiting message; then, while suspended, sleeps 1 ms.
void pumpMessages(GameContext& context);

// The desktop's close button: on the handheld it only hid the game, a desktop user expects it
// to quit. Saves the player's data and ends the program.
[[noreturn]] void closeGame();
