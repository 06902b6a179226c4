#pragma once

// What the menu entries do. Each reaches the game through the process-wide objects, and each
// returns true, so choosing it closes the menus.
bool newGameAction();
bool restartGameAction();
bool suspendAction();
bool exitAction();
bool autoplayAction();
bool soundAction();
