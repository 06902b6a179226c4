#pragma once

#include <cstdint>
#include <string>

#include "controls/GlossyButton.h"
#include "foundation/GVector.h"
#include "foundation/Point.h"

class Surface;

// A modal full-screen dialog hosted by the menu bar: while it is active it is all that is drawn,
// and it gets every stylus event. Derived panels append their own buttons to the children.
class Panel {
public:
    explicit Panel(const char* title);
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    virtual ~Panel() = default;

    virtual void draw(Surface& surface);
    // The background, the title bar with the title, and the OK button.
    virtual void drawFrame(Surface& surface);
    virtual void drawChildren(Surface& surface);
    virtual void stylusDown(Point point);
    virtual void stylusMove(Point point);
    virtual void stylusUp(Point point);
    // True when the tap closes the panel.
    virtual bool testOk(Point point);
    virtual bool testCancel(Point point);
    // Runs each time the panel becomes the active one, before it is first drawn.
    virtual void onOpen();

    // The keyboard's Enter and Escape: a tap on OK, and on Cancel, or on OK where the panel has
    // no Cancel. True when the panel closes.
    virtual bool pressOk();
    virtual bool pressCancel();
    // Any other key, offered while the panel is active; true when the panel took it.
    virtual bool keyDown(int32_t code);

    std::string title;
    std::string menuLabel;  // the title and "...", as the menu entry that opens it shows it
    GlossyButton okButton;
    GVector<PushButton*> children{5};  // not owned; the OK button first

protected:
    // A tap on the button's middle, as the stylus would make it.
    bool testOkAt(PushButton& button);
    void pressChildrenAt(Point point);
    void releaseChildren();
    void clickChildrenAt(Point point);
};
