#pragma once

#include "controls/PushButton.h"

// A bevelled button: raised while up, the bevel colours exchanged while pressed. A highlighted
// one shows a green face.
class FlatButton : public PushButton {
public:
    // Arguments in the order of PushButton's: width, height, label, x, y, font, style and colours.
    using PushButton::PushButton;
    ~FlatButton() override;

    void draw(Surface& surface) override;
};
