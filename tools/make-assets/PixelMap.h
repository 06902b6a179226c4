#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Surface;

// A picture from a text pixel map, its pixels in RGB 5-6-5, top row first.
struct PixelPicture {
    std::string name;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint16_t> pixels;

    uint16_t at(int32_t x, int32_t y) const { return pixels[y * width + x]; }
};

// The pictures of a pixel-map text and the legend as it stands at the end of the text.
//
//   colour C RRGGBB   gives the character C a colour; "colour C key" makes it transparent.
//                     A later line may give a character a new colour for the pictures below it.
//   picture NAME      starts a picture: its rows follow, one line each and one character a
//                     pixel, up to a line "end". Every row has the same length.
//   # ...             outside a picture: a comment. Blank lines are ignored.
struct PixelMaps {
    std::vector<PixelPicture> pictures;
    std::map<char, uint16_t> legend;

    // Null when there is no picture of that name.
    const PixelPicture* find(const std::string& name) const;
};

// False with the line and its fault in problem.
bool readPixelMaps(const std::string& text, PixelMaps& maps, std::string& problem);

// Reads and parses a file of the source folder; the problem names the file.
bool loadPixelMaps(const std::string& path, PixelMaps& maps, std::string& problem);

// Reads a whole file; false when it cannot be read.
bool readTextFile(const std::string& path, std::string& text);

// Copies every pixel of the picture, the key colour included, with its top-left at (x, y).
void placePicture(Surface& surface, const PixelPicture& picture, int32_t x, int32_t y);

// Copies the picture's pixels that are not the key colour.
void overlayPicture(Surface& surface, const PixelPicture& picture, int32_t x, int32_t y);

// A colour written as six hex digits RRGGBB; false for anything else.
bool parseHexColour(const std::string& word, uint16_t& colour);
