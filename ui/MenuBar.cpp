#include "ui/MenuBar.h"

#include "foundation/ErrorBox.h"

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

namespace {

MenuBar* gMenuBar = nullptr;

}  // namespace

void setMenuBar(MenuBar* bar) {
    gMenuBar = bar;
}

MenuBar& menuBar() {
    if (gMenuBar == nullptr) {
        FatalErrorBox("in MenuBar: \nNo menu bar was handed down.");
    }
    return *gMenuBar;
}
