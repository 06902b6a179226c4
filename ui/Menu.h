#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/GVector.h"
#include "foundation/Point.h"
#include "ui/Rect.h"

class MenuBar;
class Surface;

// What an entry runs when it is chosen; true closes the menus.
using MenuAction = std::function<bool()>;

// A title on the menu bar with its dropdown, and the base of every dropdown entry. A menu owns
// its children.
class Menu {
public:
    Menu(const char* label, MenuBar& bar, MenuAction action = nullptr);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
    virtual ~Menu();

    virtual const char* label() const;
    virtual int32_t width() const;
    virtual void setBox(Rect rect);
    virtual int32_t checkColumnWidth() const;
    virtual bool reservesCheckColumn() const;
    virtual void setReserveCheckColumn(bool reserve);
    virtual bool isOpen() const;
    virtual void setOpen(bool value);
    virtual void close();
    virtual int32_t dropdownWidth() const;
    virtual int32_t halfMargin() const;
    virtual int32_t dropdownLeft() const;
    virtual int32_t dropdownRight() const;

    // The label at textPoint and, when open, the dropdown with its top left at origin.
    virtual void draw(Surface& surface, Point textPoint, Point origin);
    virtual void addChild(Menu* menu);

    // True when the tap fell on this menu's box or inside its open dropdown.
    virtual bool stylusUp(Point point);
    virtual bool activate(Point point);

    // The keyboard's way through an open dropdown: the highlight steps over the entries, round
    // from the last to the first, and the highlighted entry is chosen as a tap on it would be.
    // Closing drops the highlight.
    void highlightEntry(int32_t entry);
    // The entry whose row holds the point, as the dropdown was last drawn, or none.
    void highlightEntryAt(Point point);
    void moveHighlight(int32_t step);
    void chooseHighlighted();

    MenuBar& bar;
    std::string labelText;
    int32_t labelWidth;
    Rect box;
    GVector<Menu*> children{4};
    int32_t widestChild;
    Rect dropdown;
    bool open = false;
    bool reserveCheckColumn = false;
    MenuAction action;
    int32_t highlighted = -1;  // the entry the keys are on, or -1

private:
    void drawHighlight(Surface& surface, Rect row);
};
