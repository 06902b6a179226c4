#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Point.h"

class Surface;

// What groups and items read and change the settings through; they keep no value of their own.
using SettingGetter = std::function<int32_t()>;
using SettingSetter = std::function<void(int32_t)>;

// One titled block of a settings panel. It draws itself at a running y and moves that y past
// itself, and a tap is found again by walking the same running y.
class SettingsGroup {
public:
    explicit SettingsGroup(const char* title);
    SettingsGroup(const SettingsGroup&) = delete;
    SettingsGroup& operator=(const SettingsGroup&) = delete;
    virtual ~SettingsGroup() = default;

    virtual void draw(Surface& surface, int32_t& y);
    virtual void addRadioItem(const char* name);
    virtual void addToggleItem(const char* name, int32_t steps, const char* lowLabel, const char* highLabel,
                               SettingGetter getter, SettingSetter setter);

    // True when the group took the tap.
    virtual bool stylusUp(Point point, int32_t& y);
    // The keyboard's Up (-1) and Down (1): the choice moved one step, as a tap on the row or box
    // beside it would move it. True when it moved; a group without a choice never moves.
    virtual bool step(int32_t by);

    std::string title;

protected:
    void drawTitle(Surface& surface, int32_t y) const;
};

// Group titles and item names are 16 pixels and 14 pixels apart.
constexpr int32_t kGroupTitleHeight = 16;
constexpr int32_t kGroupLeft = 20;
constexpr int32_t kItemNameLeft = 40;
