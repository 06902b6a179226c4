/*
 * Lays out, draws and hit-tests a menu label and the dropdown of entries below or beside it.
 * Drawing is also the layout step: draw() stores the dropdown's rectangle and its children's
 * boxes, and the tap and highlight methods read them, so an open menu must be drawn before its
 * entries can be hit. Choosing an entry runs its action, and a true result closes the menus of the
 * whole bar.
 */
#include "ui/Menu.h"

#include "graphics/Font.h"
#include "graphics/Primitives.h"
#include "graphics/Text.h"
#include "ui/MenuBar.h"

namespace {

constexpr int32_t kCheckColumnWidth = 11;

}  // namespace

// Members are initialised in the order the class declares them: bar and labelText must stay ahead
// of labelWidth, and labelWidth ahead of widestChild.
Menu::Menu(const char* label, MenuBar& bar, MenuAction action)
    : bar(bar),
      labelText(label != nullptr ? label : ""),
      labelWidth(TWTextWidth(*bar.font, labelText.c_str())),
      widestChild(labelWidth),
      action(action) {}

// Children must come from new and belong to one menu only, or they would be deleted twice.
Menu::~Menu() {
    for (int32_t i = 0; i < children.iSize; ++i) {
        delete children[i];
    }
}

const char* Menu::label() const {
    return labelText.c_str();
}

int32_t Menu::width() const {
    return bar.labelMargin + labelWidth;
}

void Menu::setBox(Rect rect) {
    box = rect;
}

int32_t Menu::checkColumnWidth() const {
    return reserveCheckColumn ? kCheckColumnWidth : 0;
}

bool Menu::reservesCheckColumn() const {
    return reserveCheckColumn;
}

void Menu::setReserveCheckColumn(bool reserve) {
    reserveCheckColumn = reserve;
}

bool Menu::isOpen() const {
    return open;
}

void Menu::setOpen(bool value) {
    open = value;
}

void Menu::close() {
    open = false;
    highlighted = -1;
    // Goes down through the children, so a nested menu does not show up open when this one is
    // opened again.
    for (int32_t i = 0; i < children.iSize; ++i) {
        children[i]->close();
    }
}

int32_t Menu::dropdownWidth() const {
    return checkColumnWidth() + widestChild;
}

int32_t Menu::halfMargin() const {
    return bar.labelMargin / 2;
}

int32_t Menu::dropdownLeft() const {
    return dropdown.x1;
}

int32_t Menu::dropdownRight() const {
    return dropdown.x2;
}

void Menu::draw(Surface& surface, Point textPoint, Point origin) {
    TWDrawText(*bar.font, surface, textPoint.x, textPoint.y, labelText.c_str(), 0);
    if (children.iSize == 0 || !open) {
        return;
    }
    int32_t margin = halfMargin();
    // With origin.y 20, three entries, rows of 16, a margin of 5 and a font 12 high, the bottom
    // row is 20 + 32 + 10 + 12 - 1 = 73.
    dropdown = Rect{origin.x, origin.y, origin.x + dropdownWidth() - 1,
                    origin.y + bar.rowHeight * (children.iSize - 1) + 2 * margin + bar.font->height - 1};
    TWRaisedPanel(surface, dropdown.x1, dropdown.y1, dropdown.x2, dropdown.y2, bar.faceColour, bar.lightColour,
                  bar.darkColour, 1);
    for (int32_t i = 0; i < children.iSize; ++i) {
        int32_t textY = dropdown.y1 + bar.rowHeight * i + margin;
        Menu& child = *children[i];
        // Rows meet without gap or overlap: with textY 25 and rows of 16, this box covers 24 to 39
        // and the next starts at 40.
        child.setBox(Rect{dropdown.x1, textY - 1, dropdown.x2, textY + bar.rowHeight - 2});
        // drawHighlight() changes the colour in the shared font, so it is put back before the next
        // entry is drawn.
        uint16_t keptColour = bar.font->textColour;
        if (i == highlighted) {
            drawHighlight(surface, child.box);
        }
        // A child with children of its own opens its dropdown right of its row.
        child.draw(surface, Point(dropdown.x1 + checkColumnWidth() + margin, textY),
                   Point(dropdown.x2 + 1, dropdown.y1 + bar.rowHeight * i));
        bar.font->textColour = keptColour;
    }
}

// The highlighted row is filled inside the dropdown's border, its label in the light colour.
void Menu::drawHighlight(Surface& surface, Rect row) {
    TWRectangle(surface, row.x1 + 2, row.y1, row.x2 - 2, row.y2, 0, bar.highlightColour, bar.highlightColour);
    bar.font->textColour = bar.lightColour;
}

void Menu::addChild(Menu* menu) {
    if (menu == nullptr) {
        return;
    }
    children[children.iSize] = menu;
    // Measured once, on adding; a label changed later would not widen the dropdown.
    if (menu->width() > widestChild) {
        widestChild = menu->width();
    }
}

// An open dropdown takes every tap inside it, also one between or beside its entries.
bool Menu::stylusUp(Point point) {
    if (box.contains(point)) {
        activate(point);
        return true;
    }
    if (!open || !dropdown.contains(point)) {
        return false;
    }
    for (int32_t i = 0; i < children.iSize; ++i) {
        if (children[i]->stylusUp(point)) {
            break;
        }
    }
    return true;
}

void Menu::highlightEntry(int32_t entry) {
    highlighted = entry >= 0 && entry < children.iSize ? entry : -1;
}

void Menu::highlightEntryAt(Point point) {
    highlighted = -1;
    for (int32_t i = 0; i < children.iSize; ++i) {
        if (children[i]->box.contains(point)) {
            highlighted = i;
            return;
        }
    }
}

void Menu::moveHighlight(int32_t step) {
    int32_t count = children.iSize;
    if (count == 0) {
        return;
    }
    // With no highlight the start lies just outside the list, so down reaches the first entry and
    // up the last.
    int32_t from = highlighted < 0 ? (step > 0 ? -1 : count) : highlighted;
    // The remainder of a negative number is negative in C++, hence the added count: up from entry
    // 0 of 4 gives -1, then 3.
    highlighted = ((from + step) % count + count) % count;
}

void Menu::chooseHighlighted() {
    if (highlighted < 0 || highlighted >= children.iSize) {
        return;
    }
    Menu& child = *children[highlighted];
    // The base activate() ignores the point, but an override may read it, so the middle of the row
    // stands in for a tap.
    child.activate(Point((child.box.x1 + child.box.x2) / 2, (child.box.y1 + child.box.y2) / 2));
}

bool Menu::activate(Point) {
    if (action == nullptr || !action()) {
        return false;
    }
    bar.closeAll();
    return true;
}
