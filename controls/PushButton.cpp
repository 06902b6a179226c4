/*
 * Holds the place, colours, label and state that button classes share, and leaves the painting to
 * them: a derived draw() paints its face and then calls drawLabel. The state is passive, since hit
 * testing and clicking do not change pressed; the owner tests the stylus with contains, sets the
 * pressed look and calls click itself.
 */
#include "controls/PushButton.h"

#include "graphics/Font.h"
#include "graphics/Text.h"

PushButton::PushButton(int32_t width, int32_t height, const char* label, int32_t x, int32_t y, Font* font,
                       int32_t style, uint16_t faceColour, uint16_t lightColour, uint16_t darkColour,
                       uint16_t labelColour)
    : width(width),
      height(height),
      x(x),
      y(y),
      style(style),
      faceColour(faceColour),
      lightColour(lightColour),
      darkColour(darkColour),
      labelColour(labelColour),
      font(font) {
    setLabel(label);
}

PushButton::~PushButton() = default;

void PushButton::setVisible(bool value) {
    visible = value;
}

bool PushButton::isVisible() {
    return visible;
}

void PushButton::setHighlighted(bool value) {
    highlighted = value;
}

bool PushButton::isHighlighted() {
    return highlighted;
}

bool PushButton::contains(Point point) {
    return hitTest(point.x, point.y);
}

// Worked out in 64 bits so that no placement or stylus position can overflow.
bool PushButton::hitTest(int32_t px, int32_t py) {
    if (!visible) {
        return false;
    }
    // The far edges count as inside: a button at 100 with width 14 is hit from 100 to 114.
    return x <= px && px <= int64_t{x} + width && y <= py && py <= int64_t{y} + height;
}

void PushButton::setPressed(bool value) {
    pressed = value;
}

bool PushButton::isPressed() {
    return pressed;
}

void PushButton::togglePressed() {
    pressed = !pressed;
}

// The base has no look of its own.
void PushButton::draw(Surface&) {}

int32_t PushButton::centreX() {
    return x + width / 2;
}

int32_t PushButton::centreY() {
    return y + height / 2;
}

int32_t PushButton::getX() {
    return x;
}

int32_t PushButton::getY() {
    return y;
}

int32_t PushButton::getWidth() {
    return width;
}

int32_t PushButton::getHeight() {
    return height;
}

void PushButton::setX(int32_t value) {
    x = value;
}

void PushButton::setY(int32_t value) {
    y = value;
}

void PushButton::setHeight(int32_t value) {
    height = value;
}

uint16_t PushButton::getFaceColour() {
    return faceColour;
}

void PushButton::setFaceColour(uint16_t value) {
    faceColour = value;
}

void PushButton::setAction(ButtonAction function) {
    action = function;
}

bool PushButton::click() {
    // False means either that no action is set or that the action itself returned false.
    return action != nullptr && action();
}

void PushButton::setLabel(const char* text) {
    // A null text becomes an empty label.
    label = text != nullptr ? text : "";
}

void PushButton::drawLabel(Surface& surface) {
    if (font == nullptr) {
        return;
    }
    // The font may serve other controls too, so both settings are restored after drawing.
    bool wasTransparent = font->transparent;
    uint16_t wasColour = font->textColour;
    font->transparent = true;
    font->textColour = labelColour;
    // Centred, then one pixel lower: height 14 and font height 11 put the text 2 below y.
    TWDrawText(*font, surface, x + width / 2, y + (height - font->height) / 2 + 1, label.c_str(), 1);
    font->transparent = wasTransparent;
    font->textColour = wasColour;
}
