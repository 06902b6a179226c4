#pragma once

#include <cstdint>
#include <vector>

class Surface;

// A copy of the back buffer as an action left it, for the overlay that shows it later.
class SavedPicture {
public:
    // The picture now in the screen's back buffer.
    static SavedPicture ofScreen();

    // Back into the screen's back buffer, when it still has the same size.
    void showOnScreen() const;

private:
    std::vector<uint16_t> pixels_;
    int32_t width_ = 0;
    int32_t height_ = 0;
};
