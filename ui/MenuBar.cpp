/*
 * Routes drawing, stylus events and keys either to the active panel, which comes first while one
 * is set, or to the menu titles and their open dropdown. Titles are kept in a left and a right
 * list, and opening one by tap or key closes the others first, so openTitle() can stop at the
 * first open one. Titles are hit by summing their widths, while dropdown entries are hit by the
 * boxes the last draw stored. The program's shared bar pointer is kept at the end.
 */
#include "ui/MenuBar.h"

#include <initializer_list>
#include <utility>

#include "foundation/ErrorBox.h"
#include "foundation/HandedDown.h"
#include "graphics/Primitives.h"
#include "platform/KeyCodes.h"
#include "ui/Menu.h"
#include "ui/Panel.h"

bool MenuBar::addMenu(Menu* menu, int32_t side) {
    if (menu == nullptr || (side != 0 && side != 1)) {
        return false;
    }
    GVector<Menu*>& menus = side == 0 ? leftMenus : rightMenus;
    menus[menus.iSize] = menu;
    return true;
}

void MenuBar::draw(Surface& surface) {
    if (activePanel != nullptr) {
        activePanel->draw(surface);
        return;
    }
    drawBar(surface);
}

// Titles share their border column with their neighbours; an open title is drawn sunken.
void MenuBar::drawBar(Surface& surface) {
    TWRaisedPanel(surface, 0, 0, barWidth - 1, barHeight - 1, faceColour, lightColour, darkColour, 1);
    // The font is shared, so its colour and transparency are restored at the end. Dropdown entries
    // drawn in between take the colour set here.
    uint16_t keptColour = font->textColour;
    bool keptTransparent = font->transparent;
    font->textColour = textColour;
    font->transparent = true;

    int32_t margin = labelMargin / 2;
    int32_t textY = (barHeight - font->height) / 2 + 1;
    int32_t x = 0;
    for (int32_t i = 0; i < leftMenus.iSize; ++i) {
        Menu& menu = *leftMenus[i];
        int32_t width = menu.width();
        menu.setBox(Rect{x, 1, x + width, barHeight - 2});
        if (menu.isOpen()) {
            TWSunkenPanel(surface, x, 1, x + width, barHeight - 2, faceColour, lightColour, darkColour, 1);
        }
        menu.draw(surface, Point(x + margin, textY), Point(x, barHeight));
        x += width;
    }
    // A right menu's dropdown ends at the bar's right edge.
    int32_t edge = barWidth + margin;
    // The edge runs half a margin right of the boxes, so after the subtraction it is where the
    // title's text starts. With a bar of 240, a margin of 5 and a title 40 wide, the text starts
    // at 205 and the box covers 200 to 240.
    for (int32_t i = 0; i < rightMenus.iSize; ++i) {
        Menu& menu = *rightMenus[i];
        int32_t width = menu.width();
        // Must be worked out before edge moves on to this title's left side: for the first title
        // and a dropdown 80 wide it gives 245 - 5 - 80 = 160, so the last column is 239.
        int32_t originX = edge - margin - menu.dropdownWidth();
        edge -= width;
        Rect box{edge - margin, 1, edge - margin + width, barHeight - 2};
        menu.setBox(box);
        if (menu.isOpen()) {
            TWSunkenPanel(surface, box.x1, box.y1, box.x2, box.y2, faceColour, lightColour, darkColour, 1);
        }
        menu.draw(surface, Point(edge, textY), Point(originX, barHeight));
    }

    font->textColour = keptColour;
    font->transparent = keptTransparent;
}

bool MenuBar::stylusDown(Point point) {
    // A new press ends any earlier follow, even one whose release never came.
    followedMenu = nullptr;
    if (activePanel == nullptr) {
        Menu* open = openTitle();
        if (byFinger && open != nullptr && open->dropdown.contains(point)) {
            followedMenu = open;
            open->highlightEntryAt(point);
        }
        // Also false when a finger is now followed: the press is not claimed, but the movements
        // and the release after it are.
        return false;
    }
    activePanel->stylusDown(point);
    return true;
}

bool MenuBar::stylusMove(Point point) {
    if (activePanel == nullptr) {
        if (followedMenu == nullptr) {
            return false;
        }
        followedMenu->highlightEntryAt(point);
        return true;
    }
    activePanel->stylusMove(point);
    return true;
}

bool MenuBar::stylusUp(Point point) {
    if (activePanel != nullptr) {
        return tapOnPanel(point);
    }
    // Cleared before the release is handled, so the follow ends whatever the chosen entry does.
    if (Menu* followed = std::exchange(followedMenu, nullptr)) {
        return liftFinger(*followed, point);
    }
    if (point.y >= barHeight) {
        return tapBelowBar(point);
    }
    Menu* hit = titleAt(point.x);
    if (hit == nullptr) {
        closeAll();
        return false;
    }
    if (hit->isOpen()) {
        hit->close();
    } else {
        closeAll();
        hit->setOpen(true);
        // A title may carry an action of its own; if that returns true, the menu just opened is
        // closed again.
        hit->activate(point);
    }
    return true;
}

// The entry the finger was lifted on is chosen; lifted anywhere else the menu stays open with
// nothing highlighted. A key may have closed the menu meanwhile. Nothing beneath sees the
// release.
bool MenuBar::liftFinger(Menu& menu, Point point) {
    if (!menu.isOpen()) {
        return true;
    }
    menu.highlightEntryAt(point);
    if (menu.highlighted >= 0) {
        menu.chooseHighlighted();
        // Needed when the action returned false and the menu stayed open; if the menus closed, the
        // highlight is already gone.
        menu.highlightEntry(-1);
    }
    return true;
}

// Nothing beneath the panel sees the release, whether or not it closed the panel.
bool MenuBar::tapOnPanel(Point point) {
    Panel& panel = *activePanel;
    // testCancel() is asked only when testOk() says no.
    if (panel.testOk(point) || panel.testCancel(point)) {
        dismissPanel();
    } else {
        panel.stylusUp(point);
    }
    return true;
}

void MenuBar::dismissPanel() {
    activePanel = nullptr;
    // Menus left open beneath the panel are closed too, or their dropdown would be drawn again
    // with the bar.
    closeAll();
}

bool MenuBar::keyDown(int32_t code) {
    if (activePanel != nullptr) {
        return keyOnPanel(code);
    }
    if (Menu* open = openTitle()) {
        return keyOnMenu(*open, code);
    }
    if (code == key::f10 && leftMenus.iSize > 0) {
        openOnFirstEntry(*leftMenus[0]);
        return true;
    }
    return false;
}

bool MenuBar::keyOnPanel(int32_t code) {
    Panel& panel = *activePanel;
    bool closes = false;
    if (code == key::enter) {
        closes = panel.pressOk();
    } else if (code == key::escape) {
        closes = panel.pressCancel();
    } else {
        // What the panel does not use goes no further: the game beneath is out of reach.
        panel.keyDown(code);
        return true;
    }
    // The press may have put up another panel or removed this one; then the new state stands and
    // nothing is dismissed.
    if (closes && activePanel == &panel) {
        dismissPanel();
    }
    return true;
}

bool MenuBar::keyOnMenu(Menu& open, int32_t code) {
    switch (code) {
        case key::escape:
        case key::f10:
            closeAll();
            return true;
        case key::left:
        case key::right:
            // The open title comes from the lists, so there is a title to return; with just one,
            // it is opened again on its first entry.
            openOnFirstEntry(*titleBeside(open, code == key::right ? 1 : -1));
            return true;
        case key::up:
        case key::down:
            open.moveHighlight(code == key::down ? 1 : -1);
            return true;
        case key::enter:
            open.chooseHighlighted();
            return true;
        default:
            // The open menu owns every key, used or not.
            return true;
    }
}

Menu* MenuBar::openTitle() const {
    for (const GVector<Menu*>* menus : {&leftMenus, &rightMenus}) {
        for (int32_t i = 0; i < menus->iSize; ++i) {
            if ((*menus)[i]->isOpen()) {
                return (*menus)[i];
            }
        }
    }
    return nullptr;
}

Menu* MenuBar::titleBeside(const Menu& title, int32_t step) const {
    // The right-hand titles stand right to left in their list.
    GVector<Menu*> order{8};
    for (int32_t i = 0; i < leftMenus.iSize; ++i) {
        order[order.iSize] = leftMenus[i];
    }
    for (int32_t i = rightMenus.iSize - 1; i >= 0; --i) {
        order[order.iSize] = rightMenus[i];
    }
    int32_t at = 0;
    while (at < order.iSize && order[at] != &title) {
        ++at;
    }
    // With A and B on the left and C then D on the right, the order is A, B, D, C: a step right
    // from C gives 4 % 4 = 0, which is A, and a step left from A gives C.
    return order[((at + step) % order.iSize + order.iSize) % order.iSize];
}

void MenuBar::openOnFirstEntry(Menu& title) {
    // Comes first, since it closes this title as well and would undo the two calls below.
    closeAll();
    title.setOpen(true);
    title.highlightEntry(0);
}

bool MenuBar::tapBelowBar(Point point) {
    for (GVector<Menu*>* menus : {&leftMenus, &rightMenus}) {
        for (int32_t i = 0; i < menus->iSize; ++i) {
            if ((*menus)[i]->stylusUp(point)) {
                return true;
            }
        }
    }
    // A tap outside the menus closes them, yet is still passed on to the screen beneath.
    closeAll();
    return false;
}

// Running totals with a strict comparison: the border column two titles share belongs to the
// right-hand one.
Menu* MenuBar::titleAt(int32_t x) const {
    // Only x is compared, so the caller must have ruled out points below the bar. With left titles
    // 40 and 50 wide, x 39 hits the first and x 40 the second.
    int32_t total = 0;
    for (int32_t i = 0; i < leftMenus.iSize; ++i) {
        total += leftMenus[i]->width();
        if (total > x) {
            return leftMenus[i];
        }
    }
    int32_t edge = barWidth;
    for (int32_t i = 0; i < rightMenus.iSize; ++i) {
        edge -= rightMenus[i]->width();
        if (x > edge) {
            return rightMenus[i];
        }
    }
    return nullptr;
}

void MenuBar::closeAll() {
    for (GVector<Menu*>* menus : {&leftMenus, &rightMenus}) {
        for (int32_t i = 0; i < menus->iSize; ++i) {
            (*menus)[i]->close();
        }
    }
}

// Looks at the titles only; an active panel does not count as open.
bool MenuBar::anyOpen() const {
    for (const GVector<Menu*>* menus : {&leftMenus, &rightMenus}) {
        for (int32_t i = 0; i < menus->iSize; ++i) {
            if ((*menus)[i]->isOpen()) {
                return true;
            }
        }
    }
    return false;
}

namespace {

HandedDown<MenuBar> gMenuBar;

}  // namespace

// Stands below gMenuBar because it needs that declaration. It deletes no menus or panels.
MenuBar::~MenuBar() {
    gMenuBar.takeBack(this);
}

void setMenuBar(MenuBar* bar) {
    gMenuBar.handDown(bar);
}

MenuBar& menuBar() {
    if (gMenuBar.get() == nullptr) {
        FatalErrorBox("in MenuBar: \nNo menu bar was handed down.");
    }
    return *gMenuBar.get();
}
