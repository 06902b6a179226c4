#pragma once

#include "ui/MenuItem.h"

class Panel;

// An entry that makes its panel the bar's active panel. It shows the panel's menu label.
class PanelMenuItem : public MenuItem {
public:
    PanelMenuItem(Panel& panel, MenuBar& bar, Menu& parent);

    bool activate(Point point) override;

    Panel& panel;
};
