#pragma once

#include "foundation/Point.h"

class Panel;
class Surface;

// The bar at the top of the board that hosts the menus and the active panel.
class MenuBar {
public:
    // Presses and movements go to the active panel only.
    bool stylusDown(Point point);
    bool stylusMove(Point point);

    // True when the bar, an open menu or the active panel took the release.
    bool stylusUp(Point point);

    bool anyOpen() const;

    // The bar with its open menu, or the active panel alone.
    void draw(Surface& surface);

    Panel* activePanel = nullptr;
};
