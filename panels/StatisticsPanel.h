#pragma once

#include <cstdint>
#include <memory>

class Panel;
class SpriteSheet;
struct SettingsRecord;

// "Statistics": the record's counters as they are at each frame, and a Reset button.
std::unique_ptr<Panel> buildStatisticsPanel(const SpriteSheet& images, SettingsRecord& settings);
