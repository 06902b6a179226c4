#pragma once

#include "controls/PushButton.h"

// A shaded button: a twenty-row outer gloss over the whole width, a border rectangle inset by
// style pixels and a fourteen-row inner gloss; buttons taller than 20 pixels stretch both
// glosses with a solid band in the middle.
class GlossyButton : public PushButton {
public:
    // Arguments in the order of PushButton's: width, height, label, x, y, font, style and colours.
    using PushButton::PushButton;
    ~GlossyButton() override;

    void draw(Surface& surface) override;
};
