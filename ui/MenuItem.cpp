#include "ui/MenuItem.h"

MenuItem::MenuItem(const char* label, MenuBar& bar, Menu& parent, MenuAction action)
    : Menu(label, bar, action), parent(parent) {}

// Entries open no dropdown of their own: what is offered is not taken, and stays the caller's.
void MenuItem::addChild(Menu*) {}
