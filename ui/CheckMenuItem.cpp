/*
 * Keeps a mark of its own beside a menu entry: construction reserves the parent's check column,
 * drawing paints the mark there, and choosing flips it.
 */
#include "ui/CheckMenuItem.h"

#include "graphics/Primitives.h"
#include "ui/MenuBar.h"

CheckMenuItem::CheckMenuItem(const char* label, MenuBar& bar, Menu& parent, MenuAction action, bool marked)
    : MenuItem(label, bar, parent, action), marked(marked) {
    parent.setReserveCheckColumn(true);
}

// The mark is three pixels thick, drawn in the check column of the parent's dropdown.
void CheckMenuItem::draw(Surface& surface, Point textPoint, Point origin) {
    Menu::draw(surface, textPoint, origin);
    if (!marked) {
        return;
    }
    int32_t x = parent.dropdownLeft() + halfMargin();
    // The mark hangs on the row's middle: a row 16 high puts y 4 below the text's top.
    int32_t y = textPoint.y + bar.rowHeight / 2 - 4;
    const uint16_t* colour = &bar.textColour;
    TWLine(surface, x, y, x + 2, y + 2, colour);
    TWLine(surface, x + 2, y + 2, x + 6, y - 2, colour);
    TWLine(surface, x, y + 1, x + 2, y + 3, colour);
    TWLine(surface, x + 2, y + 3, x + 7, y - 2, colour);
    TWLine(surface, x - 1, y + 1, x + 2, y + 4, colour);
    TWLine(surface, x + 2, y + 4, x + 7, y - 1, colour);
}

bool CheckMenuItem::activate(Point) {
    // Flips even without an action; the menus then stay open and the result is false. With one,
    // they close before it runs.
    marked = !marked;
    if (action == nullptr) {
        return false;
    }
    bar.closeAll();
    return action();
}
