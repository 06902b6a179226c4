#include "tools/make-icons/ScalableIcon.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <utility>

#include "graphics/Colour.h"
#include "graphics/Surface.h"

namespace {

using Canvas = std::map<std::pair<int, int>, std::string>;

// The pixels the rects paint, each with its fill; a pixel painted twice is a failure.
Canvas paint(const std::string& svg) {
    Canvas canvas;
    std::regex rect(R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="1" fill="(#[0-9a-f]{6})"/>)re");
    for (std::sregex_iterator it(svg.begin(), svg.end(), rect), end; it != end; ++it) {
        int x = std::stoi((*it)[1]);
        for (int k = 0; k < std::stoi((*it)[3]); ++k) {
            EXPECT_TRUE(canvas.emplace(std::make_pair(x + k, std::stoi((*it)[2])), (*it)[4]).second)
                << "painted twice at " << x + k;
        }
    }
    return canvas;
}

// Only the region of the sheet is drawn, a rect per run of one colour, the key colour clear,
// each colour widened as the PNG icons widen it; the canvas is square with the region centred.
TEST(ScalableIcon, DrawsTheRegionsPixelsAsRunsOfSquaresCentredOnASquare) {
    const uint16_t o = kGreen;
    const uint16_t k = KeyColour;
    const uint16_t c = colourFromComponents(132, 66, 33);
    const uint16_t pixels[] = {
        o, o,      o,      o,      o,      o,  //
        o, kWhite, kWhite, kRed,   k,      o,  //
        o, k,      c,      c,      c,      o,  //
        o, o,      o,      o,      o,      o,
    };
    Surface sheet(6, 4);
    std::copy(std::begin(pixels), std::end(pixels), sheet.pixels);
    std::string svg = scalableIcon(sheet, art::Region{1, 1, 4, 2});
    EXPECT_NE(svg.find("viewBox=\"0 -1 4 4\""), std::string::npos) << svg;
    Canvas expected{{{0, 0}, "#ffffff"}, {{1, 0}, "#ffffff"}, {{2, 0}, "#ff0000"},
                    {{1, 1}, "#844121"}, {{2, 1}, "#844121"}, {{3, 1}, "#844121"}};
    EXPECT_EQ(paint(svg), expected);
    std::regex rect("<rect ");
    EXPECT_EQ(std::distance(std::sregex_iterator(svg.begin(), svg.end(), rect), std::sregex_iterator()), 3);
}

// An odd margin puts the region half a pixel in, either way round.
TEST(ScalableIcon, AnOddMarginCentresTheRegionOnHalfPixels) {
    Surface sheet(27, 24);
    std::fill(sheet.pixels, sheet.pixels + 27 * 24, kBlack);
    EXPECT_NE(scalableIcon(sheet, art::Region{0, 0, 27, 24}).find("viewBox=\"0 -1.5 27 27\""), std::string::npos);
    EXPECT_NE(scalableIcon(sheet, art::Region{0, 0, 2, 3}).find("viewBox=\"-0.5 0 3 3\""), std::string::npos);
}

}  // namespace
