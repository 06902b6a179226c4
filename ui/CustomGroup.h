#pragma once

#include <functional>

#include "ui/SettingsGroup.h"

// Draws with a function of the panel's owner at x 20 and the running y.
using CustomDraw = std::function<void(Surface& surface, int32_t x, int32_t y)>;

// A group without a title or height of its own: what it draws is placed by its function.
class CustomGroup : public SettingsGroup {
public:
    explicit CustomGroup(CustomDraw drawFunction);

    void draw(Surface& surface, int32_t& y) override;

    CustomDraw drawFunction;
};
