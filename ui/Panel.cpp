/*
 * Supplies what full-screen panels have in common: frame, title, OK button, and the press, release
 * and click handling of the buttons listed in children. Presses and moves update which buttons are
 * pressed; on a release MenuBar asks testOk and testCancel first, and stylusUp handles a tap that
 * did not close the panel. Derived panels add pointers to their own buttons to children.
 */
#include "ui/Panel.h"

#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/Primitives.h"

Panel::Panel(const char* title)
    : title(title != nullptr ? title : ""),
      menuLabel(this->title + "..."),
      okButton(60, 20, "OK", 160, 285, &GetLargeFont(), 2, kGreen, kWhite, kDarkEdge, kBlack) {
    children[children.iSize] = &okButton;
}

void Panel::draw(Surface&) {}

void Panel::drawFrame(Surface& surface) {
    TWRectangle(surface, 0, 0, 239, 319, 0, kNearWhite, kNearWhite);
    TWRaisedPanel(surface, 0, 0, 239, 19, kFaceColour, kWhite, kDarkEdge, 1);
    drawColouredText(GetLargeFont(), surface, 10, 3, title.c_str(), 0, kBlack);
    okButton.draw(surface);
}

void Panel::drawChildren(Surface& surface) {
    for (int32_t i = 0; i < children.iSize; ++i) {
        children[i]->draw(surface);
    }
}

void Panel::stylusDown(Point point) {
    pressChildrenAt(point);
}

void Panel::stylusMove(Point point) {
    pressChildrenAt(point);
}

void Panel::stylusUp(Point point) {
    releaseChildren();
    clickChildrenAt(point);
}

bool Panel::testOk(Point point) {
    // Released before the test, so that OK does not stay pressed after the tap that closes the
    // panel.
    releaseChildren();
    return okButton.contains(point);
}

bool Panel::testCancel(Point) {
    return false;
}

void Panel::onOpen() {}

bool Panel::pressOk() {
    return testOkAt(okButton);
}

bool Panel::pressCancel() {
    return pressOk();
}

bool Panel::keyDown(int32_t) {
    return false;
}

bool Panel::testOkAt(PushButton& button) {
    // A key reuses the stylus tests at the button's middle, so whatever they do for a tap on the
    // button also happens for the key.
    Point middle(button.centreX(), button.centreY());
    return testOk(middle) || testCancel(middle);
}

void Panel::pressChildrenAt(Point point) {
    for (int32_t i = 0; i < children.iSize; ++i) {
        // Setting false as well as true lifts a button again when the stylus slides off it.
        children[i]->setPressed(children[i]->contains(point));
    }
}

void Panel::releaseChildren() {
    for (int32_t i = 0; i < children.iSize; ++i) {
        children[i]->setPressed(false);
    }
}

void Panel::clickChildrenAt(Point point) {
    for (int32_t i = 0; i < children.iSize; ++i) {
        if (children[i]->contains(point)) {
            children[i]->click();
        }
    }
}
