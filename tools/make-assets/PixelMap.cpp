/*
 * Turns text into named pictures and copies them onto surfaces. Loading reads a file whole, then
 * walks it line by line in one of two states: outside a picture, where colour lines change the
 * legend, or inside one, where a line is a row of pixels until "end". Characters become colours as
 * their row is read, so the finished pictures no longer depend on the legend. The first fault
 * stops the reading, and the path is put in front of its line number on the way out.
 */
#include "tools/make-assets/PixelMap.h"

#include <fstream>
#include <sstream>

#include "graphics/Colour.h"
#include "graphics/Surface.h"

namespace {

bool fail(std::string& problem, int line, const std::string& what) {
    problem = "line " + std::to_string(line) + ": " + what;
    return false;
}

// Files are read in binary, so lines ending in CR LF keep the CR. Left in place, it would make
// "end" unrecognisable and count as one more pixel in a row.
std::string withoutCarriageReturn(std::string line) {
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

bool readColourLine(std::istringstream& words, std::map<char, uint16_t>& legend) {
    std::string character;
    std::string value;
    if (!(words >> character >> value) || character.size() != 1) {
        return false;
    }
    uint16_t colour = 0;
    // The word "key" is tested first because it is no hex number and parseHexColour would refuse
    // it.
    if (value == "key") {
        colour = KeyColour;
    } else if (!parseHexColour(value, colour)) {
        return false;
    }
    legend[character[0]] = colour;
    return true;
}

// The first row sets the picture's width and later rows must match it. Width and height change
// only after the whole row is accepted, so pixels holds width * height entries after a success.
bool readRow(const std::string& row, const std::map<char, uint16_t>& legend, PixelPicture& picture,
             std::string& fault) {
    if (picture.height > 0 && static_cast<int32_t>(row.size()) != picture.width) {
        fault = "row of " + std::to_string(row.size()) + " pixels in a picture " + std::to_string(picture.width) +
                " wide";
        return false;
    }
    for (char c : row) {
        auto colour = legend.find(c);
        if (colour == legend.end()) {
            fault = std::string("character '") + c + "' has no colour";
            return false;
        }
        picture.pixels.push_back(colour->second);
    }
    picture.width = static_cast<int32_t>(row.size());
    ++picture.height;
    return true;
}

}  // namespace

const PixelPicture* PixelMaps::find(const std::string& name) const {
    for (const PixelPicture& picture : pictures) {
        if (picture.name == name) {
            return &picture;
        }
    }
    return nullptr;
}

bool parseHexColour(const std::string& word, uint16_t& colour) {
    // The digits are checked before std::stoul runs, because it would throw on a word without
    // digits and would accept a sign or a 0x prefix.
    if (word.size() != 6 || word.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        return false;
    }
    unsigned long value = std::stoul(word, nullptr, 16);
    // Each cast keeps the lowest byte of the shifted value: for F8B84C, the shift by 8 gives F8B8,
    // which is cut to B8 for green.
    colour = colourFromComponents(static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                                  static_cast<uint8_t>(value));
    return true;
}

bool readPixelMaps(const std::string& text, PixelMaps& maps, std::string& problem) {
    std::istringstream lines(text);
    std::string line;
    PixelPicture* open = nullptr;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        line = withoutCarriageReturn(line);
        // Inside a picture no line is a comment: a leading # is looked up in the legend like any
        // other character, and blanks count as pixels.
        if (open != nullptr) {
            std::string fault;
            if (line == "end") {
                if (open->height == 0) {
                    return fail(problem, number, "picture " + open->name + " has no rows");
                }
                open = nullptr;
            } else if (!readRow(line, maps.legend, *open, fault)) {
                return fail(problem, number, fault);
            }
            continue;
        }
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#') {
            continue;
        }
        if (keyword == "colour") {
            if (!readColourLine(words, maps.legend)) {
                return fail(problem, number, "expected: colour C RRGGBB, or colour C key");
            }
        } else if (keyword == "picture") {
            std::string name;
            if (!(words >> name) || maps.find(name) != nullptr) {
                return fail(problem, number, "a picture needs a name of its own");
            }
            maps.pictures.push_back(PixelPicture{name, 0, 0, {}});
            // The pointer into the vector stays valid while the picture is open, since another
            // picture is added only after "end" has cleared it.
            open = &maps.pictures.back();
        } else {
            return fail(problem, number, "unknown line: " + line);
        }
    }
    if (open != nullptr) {
        return fail(problem, number, "picture " + open->name + " has no end");
    }
    return true;
}

bool readTextFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    // The result tells whether the file opened. Copying an empty file sets the failure flag on the
    // output stream, not on this one, so an empty file still gives true and an empty text.
    return static_cast<bool>(in);
}

bool loadPixelMaps(const std::string& path, PixelMaps& maps, std::string& problem) {
    std::string text;
    if (!readTextFile(path, text)) {
        problem = path + ": cannot be read";
        return false;
    }
    if (!readPixelMaps(text, maps, problem)) {
        problem = path + ": " + problem;
        return false;
    }
    return true;
}

namespace {

// Pixels falling outside the surface are dropped one by one, so x and y may be negative or the
// picture may overhang an edge.
void copyPicture(Surface& surface, const PixelPicture& picture, int32_t x, int32_t y, bool skipKey) {
    for (int32_t row = 0; row < picture.height; ++row) {
        for (int32_t column = 0; column < picture.width; ++column) {
            int32_t sx = x + column;
            int32_t sy = y + row;
            uint16_t pixel = picture.at(column, row);
            if (sx < 0 || sy < 0 || sx >= surface.width || sy >= surface.height || (skipKey && pixel == KeyColour)) {
                continue;
            }
            surface.pixels[sy * surface.width + sx] = pixel;
        }
    }
}

}  // namespace

void placePicture(Surface& surface, const PixelPicture& picture, int32_t x, int32_t y) {
    copyPicture(surface, picture, x, y, false);
}

void overlayPicture(Surface& surface, const PixelPicture& picture, int32_t x, int32_t y) {
    copyPicture(surface, picture, x, y, true);
}
