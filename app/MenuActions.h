#pragma once

class GameBoard;
class GameContext;
struct SettingsRecord;

// What the menu entries do, on the board and the record the entries were built with. Each
// returns true, so choosing it closes the menus.
bool newGameAction(GameBoard& board);
bool restartGameAction(GameBoard& board);
bool suspendAction(GameContext& context);
bool exitAction(GameBoard& board);
bool autoplayAction(SettingsRecord& settings);
bool soundAction(SettingsRecord& settings);
