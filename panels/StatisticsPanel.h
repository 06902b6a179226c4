#pragma once

#include <cstdint>
#include <memory>

class Panel;
class Surface;

// Games won and played and both winning streaks become 0; the won and lost lists and the game
// number stay. No question, no sound.
void resetStatistics();

// The four counters as they are at this frame, in two sunken boxes at fixed places.
void drawStatistics(Surface& surface, int32_t x, int32_t y);

// "Statistics": the counters and a Reset button.
std::unique_ptr<Panel> buildStatisticsPanel();
