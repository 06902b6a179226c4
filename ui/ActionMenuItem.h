#pragma once

#include "ui/MenuItem.h"

// An entry that runs its action when it is chosen.
class ActionMenuItem : public MenuItem {
public:
    ActionMenuItem(const char* label, MenuBar& bar, Menu& parent, MenuAction action);

    int32_t dropdownWidth() const override;
};
