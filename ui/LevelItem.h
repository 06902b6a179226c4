#pragma once

#include <cstdint>
#include <string>

#include "foundation/Point.h"
#include "ui/SettingsGroup.h"

// A row of a toggle group: a name row with a check box, and below it a row of level boxes
// between a low and a high label. Level -1 means off.
class LevelItem {
public:
    LevelItem(const char* name, int32_t steps, const char* lowLabel, const char* highLabel, SettingGetter getter,
              SettingSetter setter);
    LevelItem(const LevelItem&) = delete;
    LevelItem& operator=(const LevelItem&) = delete;
    virtual ~LevelItem() = default;

    // The labels and boxes below the name row at y; y itself is not moved.
    virtual void draw(Surface& surface, int32_t y);
    virtual bool isOn();
    virtual void stylusUp(Point point, int32_t y);
    virtual int32_t height();
    // The level one box to the right (1) or to the left (-1), as a tap on that box would set
    // it; off steps to the first box. False past the ends, where nothing changes.
    bool stepLevel(int32_t by);

    std::string name;
    int32_t steps;
    SettingGetter getter;
    SettingSetter setter;
    std::string lowLabel;
    std::string highLabel;

private:
    struct Boxes {
        int32_t left;       // where the first box starts
        int32_t right;      // where the boxes' room ends, left of the high label
        int32_t boxWidth;   // 0 when there is no room or no step: then no box is drawn or hit
    };
    Boxes boxes() const;
};
