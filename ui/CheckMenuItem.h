#pragma once

#include "ui/MenuItem.h"

// An entry with a check mark that mirrors an on/off setting. Choosing it flips the mark, and
// its action flips the setting.
class CheckMenuItem : public MenuItem {
public:
    // marked is the setting's value when the menus are built.
    CheckMenuItem(const char* label, MenuBar& bar, Menu& parent, MenuAction action, bool marked);

    void draw(Surface& surface, Point textPoint, Point origin) override;
    bool activate(Point point) override;

    bool marked;
};
