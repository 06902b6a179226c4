#include "ui/PanelMenuItem.h"

#include "ui/MenuBar.h"
#include "ui/Panel.h"

PanelMenuItem::PanelMenuItem(Panel& panel, MenuBar& bar, Menu& parent)
    : MenuItem(panel.menuLabel.c_str(), bar, parent), panel(panel) {
    parent.setReserveCheckColumn(true);
}

// The menus stay open under the panel; they close when it is dismissed.
bool PanelMenuItem::activate(Point) {
    bar.activePanel = &panel;
    panel.onOpen();
    return true;
}
