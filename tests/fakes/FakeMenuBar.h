#pragma once

#include "ui/MenuBar.h"

namespace fake {

// Records each call; fake::controls() says whether it takes a release and whether a menu is open.
class RecordingMenuBar : public MenuBar {
public:
    bool stylusDown(Point point) override;
    bool stylusMove(Point point) override;
    bool stylusUp(Point point) override;
    bool anyOpen() const override;
    void draw(Surface& surface) override;
};

}  // namespace fake
