#pragma once

#include <cstdint>

#include "foundation/GVector.h"
#include "foundation/Point.h"
#include "graphics/Font.h"

class Menu;
class Panel;
class Surface;

// The bar at the top of the board with the menu titles, and the host of the active panel. It
// does not own its menus or panels: they live until the program exits.
class MenuBar {
public:
    // A bar handed down is taken back as it ends.
    virtual ~MenuBar();

    // Side 0 lays the menu out from the left edge, side 1 from the right edge, the first one
    // rightmost; any other side adds nothing.
    bool addMenu(Menu* menu, int32_t side);

    // The active panel alone, or the bar with its open dropdown.
    virtual void draw(Surface& surface);

    // Presses and movements go to the active panel; true when there is one. A finger pressed
    // on an open dropdown is followed: the entry under it is highlighted, and the movements
    // are taken too.
    virtual bool stylusDown(Point point);
    virtual bool stylusMove(Point point);

    // True when the bar, an open menu or the active panel took the release; false lets the
    // screen beneath handle it. A followed finger chooses the entry it is lifted on, and
    // lifted off the entries it chooses nothing and leaves the menu open.
    virtual bool stylusUp(Point point);

    // A key offered before the game sees it; true when the bar took it, as it takes every key
    // while a panel is active or a menu is open, so none reaches the game beneath. With a
    // panel active, Enter is its OK and Escape its Cancel (its OK where it has none), and the
    // panel has the other keys. With nothing open F10 opens the first menu on its first entry;
    // with a menu open Left and Right open the menu beside it, Up and Down move the highlight,
    // Enter chooses, and Escape or F10 closes the menus.
    virtual bool keyDown(int32_t code);

    void closeAll();
    virtual bool anyOpen() const;
    // The title whose dropdown is open, or null.
    Menu* openTitle() const;

    GVector<Menu*> leftMenus{4};
    GVector<Menu*> rightMenus{4};
    uint16_t faceColour = 0xE71C;
    uint16_t textColour = 0x0000;
    uint16_t lightColour = 0xFFFF;
    uint16_t darkColour = 0x4208;
    Font* font = &GetLargeFont();
    int32_t barHeight = 20;
    int32_t barWidth = 240;
    int32_t labelMargin = 10;  // room added to each label; half of it is the inner margin
    int32_t rowHeight = 16;
    uint16_t highlightColour = 0x0010;
    Panel* activePanel = nullptr;
    // Whether the stylus events now delivered come from a finger on a touch screen. A stylus
    // or a mouse acts only where it is lifted, as on the handheld; a finger hides the entry it
    // presses, so the highlight shows what lifting it will choose.
    bool byFinger = false;

private:
    Menu* followedMenu = nullptr;  // the open title a finger went down on, while it stays down

    void drawBar(Surface& surface);
    bool liftFinger(Menu& menu, Point point);
    bool tapOnPanel(Point point);
    bool keyOnPanel(int32_t code);
    bool keyOnMenu(Menu& open, int32_t code);
    void dismissPanel();
    // The title a step away from this one, left to right then the right-hand titles, round.
    Menu* titleBeside(const Menu& title, int32_t step) const;
    void openOnFirstEntry(Menu& title);
    bool tapBelowBar(Point point);
    Menu* titleAt(int32_t x) const;
};

// The program's one menu bar, handed down at start; null takes it away.
void setMenuBar(MenuBar* bar);

// Reports with a fatal box when no bar was handed down.
MenuBar& menuBar();
