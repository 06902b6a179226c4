#pragma once

#include "ui/Menu.h"

// A dropdown entry: it knows the menu that holds it and takes no children.
class MenuItem : public Menu {
public:
    MenuItem(const char* label, MenuBar& bar, Menu& parent, MenuAction action = nullptr);

    void addChild(Menu* menu) override;

    Menu& parent;
};
