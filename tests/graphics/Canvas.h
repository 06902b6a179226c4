#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "graphics/Surface.h"

// An off-screen surface filled with a background value, read back as pixel sets or as a
// picture of one character a pixel. Its array is exactly width x height, so the sanitizer build
// catches any write beyond it.
class Canvas {
public:
    static constexpr uint16_t kBackground = 0x1234;

    Canvas(int32_t width, int32_t height) : surface(width, height) { clear(kBackground); }

    void clear(uint16_t colour) {
        for (int32_t k = 0; k < surface.width * surface.height; ++k) {
            surface.pixels[k] = colour;
        }
    }

    uint16_t at(int32_t x, int32_t y) const { return surface.pixels[y * surface.width + x]; }
    void set(int32_t x, int32_t y, uint16_t colour) { surface.pixels[y * surface.width + x] = colour; }

    std::set<std::pair<int, int>> changed() const {
        std::set<std::pair<int, int>> points;
        for (int32_t y = 0; y < surface.height; ++y) {
            for (int32_t x = 0; x < surface.width; ++x) {
                if (at(x, y) != kBackground) {
                    points.insert({x, y});
                }
            }
        }
        return points;
    }

    // '.' for the background, the mapped character for a known colour, '?' for any other.
    std::vector<std::string> picture(const std::map<uint16_t, char>& legend) const {
        std::vector<std::string> lines;
        for (int32_t y = 0; y < surface.height; ++y) {
            std::string line;
            for (int32_t x = 0; x < surface.width; ++x) {
                auto found = legend.find(at(x, y));
                line += at(x, y) == kBackground ? '.' : found != legend.end() ? found->second : '?';
            }
            lines.push_back(line);
        }
        return lines;
    }

    Surface surface;
};
