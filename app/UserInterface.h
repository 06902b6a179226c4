#pragma once

#include <memory>
#include <vector>

class Menu;
class Panel;

// The menus and panels the start-up builder makes once; they live as long as the game.
struct UserInterface {
    UserInterface();
    ~UserInterface();

    std::vector<std::unique_ptr<Panel>> panels;
    std::vector<std::unique_ptr<Menu>> menus;  // each owns its entries
};

// Builds every panel and the "Game", "Options" and "Help" menus, and adds the menus to the
// menu bar: "Game" and "Options" on the left, "Help" on the right.
void buildUserInterface(UserInterface& ui);
