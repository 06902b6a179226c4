#pragma once

#include <cstdint>

#include "ui/MenuBar.h"

// The single game object: the board, its piles and history, and the menu bar it hosts.
class GameBoard {
public:
    // Clears the board, decides the game number, shuffles and deals; ends in state 3.
    void newGame(bool keepNumber);

    // The Game menu's New, also started by a tap on the board once the game is won.
    void startNewGame();

    void undoMove();
    void redoMove();

    MenuBar menuBar;

    // Set when the menu bar took a release while a menu stays open, so the next frame draws
    // the state's picture without the menu.
    uint8_t redrawUnderMenu = 0;
};

// Made once at start-up and never destroyed.
void createGameBoard();
GameBoard& gameBoard();
