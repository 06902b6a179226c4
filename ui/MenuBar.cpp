#include "ui/MenuBar.h"

// The menus and panels are not built yet: the bar takes nothing and draws nothing.

bool MenuBar::stylusDown(Point) {
    return false;
}

bool MenuBar::stylusMove(Point) {
    return false;
}

bool MenuBar::stylusUp(Point) {
    return false;
}

bool MenuBar::anyOpen() const {
    return false;
}

void MenuBar::draw(Surface&) {}
