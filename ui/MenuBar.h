#pragma once

#include "foundation/Point.h"

class Panel;
class Surface;

// The bar at the top of the board that hosts the menus and the active panel.
class MenuBar {
public:
    virtual ~MenuBar() = default;

    // Presses and movements go to the active panel only.
    virtual bool stylusDown(Point point);
    virtual bool stylusMove(Point point);

    // True when the bar, an open menu or the active panel took the release.
    virtual bool stylusUp(Point point);

    virtual bool anyOpen() const;

    // The bar with its open menu, or the active panel alone.
    virtual void draw(Surface& surface);

    Panel* activePanel = nullptr;
};

// The program's one menu bar, handed down at start; null takes it away.
void setMenuBar(MenuBar* bar);

// Reports with a fatal box when no bar was handed down.
MenuBar& menuBar();
