#pragma once

#include <cstdint>

class Surface;

// The card in flight: a 27 x 40 picture with a transparent colour, moved over the board drawn
// in the back buffer, putting back what it covered at each step.
class CardSprite {
public:
    CardSprite();
    CardSprite(const CardSprite&) = delete;
    CardSprite& operator=(const CardSprite&) = delete;
    virtual ~CardSprite();

    // Draws at (x, y), first putting back the pixels under the last position.
    void drawAt(Surface& surface, int32_t x, int32_t y);

    static constexpr int32_t kWidth = 27;
    static constexpr int32_t kHeight = 40;
    static constexpr uint16_t kKeyColour = 0xF79E;

    int32_t width = kWidth;
    int32_t height = kHeight;
    int32_t x = 0;
    int32_t y = 0;
    Surface* image = nullptr;
    uint16_t* savedPixels = nullptr;
    uint16_t keyColour = kKeyColour;
    bool keyed = true;
    bool hasSaved = false;

private:
    void restore(Surface& surface);
    void save(Surface& surface);
    void draw(Surface& surface);
};
