#pragma once

#include <string>

#include "rules/GameInProgress.h"

// GameInProgress.txt, the game in progress kept beside the won-games file.

// The file in the install folder, as a device path.
std::u16string gameInProgressPath();

// Replaces the file with the game, or empties it when there is none (null): a game won, or one
// dealt afresh. A failure is told as every save's is, and play goes on.
void saveGameInProgress(const GameInProgress* game);

// What the file holds: nothing (missing or empty), a game, or bytes that are not one.
StoredGame loadGameInProgress(GameInProgress& game);

// Keeps the file beside as GameInProgress.txt.bad, for a person to see, before a fresh deal
// replaces it.
void keepDamagedGameInProgress();
