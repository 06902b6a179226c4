#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Point.h"

class Font;
class Surface;

// What a button runs when it is clicked; its answer is the answer of click().
using ButtonAction = std::function<bool()>;

// A box with a label, colours, visibility, a highlight flag, a pressed state and an optional
// action. Owners place it, route the stylus to it (setPressed(contains(point)) on press and
// move; setPressed(false) and click() on a release over it) and draw it every frame. The base
// draws nothing; FlatButton and GlossyButton give it a look.
class PushButton {
public:
    // The label is copied; the font is shared, not owned.
    PushButton(int32_t width, int32_t height, const char* label, int32_t x, int32_t y, Font* font, int32_t style,
               uint16_t faceColour, uint16_t lightColour, uint16_t darkColour, uint16_t labelColour);
    PushButton(const PushButton&) = delete;
    PushButton& operator=(const PushButton&) = delete;

    virtual ~PushButton();
    virtual void setVisible(bool value);
    virtual bool isVisible();
    virtual void setHighlighted(bool value);
    virtual bool isHighlighted();
    virtual bool contains(Point point);
    // Both far edges count, so the sensitive area is one pixel wider and higher than the box.
    virtual bool hitTest(int32_t px, int32_t py);
    virtual void setPressed(bool value);
    virtual bool isPressed();
    virtual void togglePressed();
    virtual void draw(Surface& surface);
    virtual int32_t centreX();
    virtual int32_t centreY();
    virtual int32_t getX();
    virtual int32_t getY();
    virtual int32_t getWidth();
    virtual int32_t getHeight();
    virtual void setX(int32_t value);
    virtual void setY(int32_t value);
    virtual void setHeight(int32_t value);
    virtual uint16_t getFaceColour();
    virtual void setFaceColour(uint16_t value);
    virtual void setAction(ButtonAction function);
    // Runs the action even on an invisible button; false when there is none.
    virtual bool click();

    // A null text leaves the label empty.
    void setLabel(const char* text);

    int32_t width;
    int32_t height;
    int32_t x;
    int32_t y;
    // FlatButton: bevel depth; GlossyButton: inset of the border rectangle.
    int32_t style;
    uint16_t faceColour;
    uint16_t lightColour;
    uint16_t darkColour;
    bool visible = true;
    bool highlighted = false;
    bool pressed = false;
    ButtonAction action = nullptr;
    std::string label;
    uint16_t labelColour;
    Font* font;

protected:
    // Centred on the box in labelColour, transparent; the shared font is left as it was found.
    void drawLabel(Surface& surface);
};
