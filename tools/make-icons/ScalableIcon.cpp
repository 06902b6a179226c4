/*
 * Cuts each row of the region into runs of one colour and turns every run outside the key colour
 * into a rectangle one unit high. The rectangles count from the region's own corner; the centring
 * lies in the view box alone, whose start goes negative by half the margin.
 */
#include "tools/make-icons/ScalableIcon.h"

#include <algorithm>
#include <cstdio>

#include "graphics/Colour.h"
#include "graphics/Surface.h"

namespace {

// Where the canvas starts, half the margin before the region; an odd margin leaves half a pixel.
std::string canvasStart(int32_t margin) {
    // The minus sign is text because a margin of 1 halves to 0, which as a number would lose it: 1
    // gives "-0.5", 5 gives "-2.5".
    std::string text = margin == 0 ? "0" : "-" + std::to_string(margin / 2);
    return margin % 2 != 0 ? text + ".5" : text;
}

std::string rect(int32_t x, int32_t y, int32_t width, uint16_t colour) {
    // Room for '#', six hex digits and the closing null.
    char fill[8];
    std::snprintf(fill, sizeof fill, "#%02x%02x%02x", wideRed8(colour), wideGreen8(colour), wideBlue8(colour));
    return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(width) +
           "\" height=\"1\" fill=\"" + fill + "\"/>\n";
}

}  // namespace

std::string scalableIcon(const Surface& sheet, const art::Region& region) {
    int32_t side = std::max(region.width, region.height);
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                       std::to_string(side) + "\" height=\"" + std::to_string(side) + "\" viewBox=\"" +
                       canvasStart(side - region.width) + " " + canvasStart(side - region.height) + " " + std::to_string(side) +
                       " " + std::to_string(side) + "\" shape-rendering=\"crispEdges\">\n";
    for (int32_t y = 0; y < region.height; ++y) {
        const uint16_t* row = sheet.pixels + (region.y + y) * sheet.width + region.x;
        for (int32_t x = 0; x < region.width;) {
            int32_t end = x + 1;
            // The bound is tested before the pixel is read, so a run ends with the region even
            // where the sheet goes on in the same colour.
            while (end < region.width && row[end] == row[x]) {
                ++end;
            }
            if (row[x] != KeyColour) {
                text += rect(x, y, end - x, row[x]);
            }
            x = end;
        }
    }
    return text + "</svg>\n";
}
