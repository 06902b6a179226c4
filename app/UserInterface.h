#pragma once

#include <memory>
#include <vector>

class GameContext;
class Menu;
class Panel;
class SelectGamePanel;

// The menus and panels the start-up builder makes once; they live as long as the game.
struct UserInterface {
    UserInterface();
    ~UserInterface();

    std::vector<std::unique_ptr<Panel>> panels;
    std::vector<std::unique_ptr<Menu>> menus;  // each owns its entries
    SelectGamePanel* selectGame = nullptr;     // one of the panels
};

// Builds every panel and the "Game", "Options" and "Help" menus over the context's board,
// settings record and card themes, and adds the menus to its menu bar: "Game" and "Options" on
// the left, "Help" on the right.
void buildUserInterface(UserInterface& ui, GameContext& context);
