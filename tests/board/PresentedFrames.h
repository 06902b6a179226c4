#pragma once

#include <cstdint>
#include <vector>

// While one of these is alive, every picture handed to the display is kept, in order, so a
// test can look at each frame of a flight and not only at the last.
class PresentedFrames {
public:
    PresentedFrames();
    PresentedFrames(const PresentedFrames&) = delete;
    PresentedFrames& operator=(const PresentedFrames&) = delete;
    ~PresentedFrames();

    // The back buffer as it was presented, rows of 240 pixels from the top.
    const std::vector<std::vector<uint16_t>>& frames() const;
};
