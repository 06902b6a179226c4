/*
 * Passes its arguments on to MenuItem and reports a dropdown of no width.
 */
#include "ui/ActionMenuItem.h"

ActionMenuItem::ActionMenuItem(const char* label, MenuBar& bar, Menu& parent, MenuAction action)
    : MenuItem(label, bar, parent, action) {}

int32_t ActionMenuItem::dropdownWidth() const {
    return 0;
}
