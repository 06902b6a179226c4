// The card-backs sheet: one 25-pixel block a theme, holding the theme's name as bytes in its top
// row, its six colours in its first column and its back picture beside them.
#include <sstream>
#include <vector>

#include "graphics/Colour.h"
#include "graphics/Primitives.h"
#include "graphics/Surface.h"
#include "tools/make-assets/ArtLayout.h"
#include "tools/make-assets/Artwork.h"
#include "tools/make-assets/PixelMap.h"

namespace {

// The name's bytes and their zero end fill no more than the row of the block.
constexpr size_t kLongestName = 2 * art::kThemeWidth - 1;

struct Theme {
    std::string name;
    uint16_t colours[6] = {};
};

bool readTheme(const std::string& line, Theme& theme) {
    size_t equals = line.find(" = ");
    if (equals == std::string::npos) {
        return false;
    }
    theme.name = line.substr(6, equals - 6);
    std::istringstream words(line.substr(equals + 3));
    for (uint16_t& colour : theme.colours) {
        std::string word;
        if (!(words >> word) || !parseHexColour(word, colour)) {
            return false;
        }
    }
    std::string extra;
    return !theme.name.empty() && theme.name.size() <= kLongestName && !(words >> extra);
}

bool readThemes(const std::string& text, std::vector<Theme>& themes, std::string& problem) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        Theme theme;
        if (line.rfind("theme ", 0) != 0 || !readTheme(line, theme)) {
            problem = "themes.txt: line " + std::to_string(number) +
                      ": expected: theme NAME = six colours RRGGBB (a name of 1 to 49 characters)";
            return false;
        }
        themes.push_back(theme);
    }
    if (themes.size() != art::kThemeCount) {
        problem = "themes.txt: " + std::to_string(art::kThemeCount) + " themes are needed";
        return false;
    }
    return true;
}

// Two bytes of the name in each pixel, the first in the low byte, as the game reads them back.
void writeName(Surface& sheet, int32_t x0, const std::string& name) {
    for (size_t k = 0; k < name.size(); k += 2) {
        uint16_t low = static_cast<uint8_t>(name[k]);
        uint16_t high = k + 1 < name.size() ? static_cast<uint8_t>(name[k + 1]) : 0;
        sheet.pixels[x0 + static_cast<int32_t>(k / 2)] = static_cast<uint16_t>(low | (high << 8));
    }
}

}  // namespace

std::unique_ptr<Surface> makeCardBacksSheet(const std::string& sources, std::string& problem) {
    std::string text;
    std::vector<Theme> themes;
    if (!readTextFile(sources + "/themes.txt", text)) {
        problem = "themes.txt cannot be read";
        return nullptr;
    }
    PixelMaps backs;
    if (!readThemes(text, themes, problem) || !loadPixelMaps(sources + "/card-backs.txt", backs, problem)) {
        return nullptr;
    }
    auto sheet = std::make_unique<Surface>(art::kThemeCount * art::kThemeWidth, art::kBacksHeight);
    TWRectangle(*sheet, 0, 0, sheet->width - 1, sheet->height - 1, 0, kBlack, kBlack);
    for (int32_t t = 0; t < art::kThemeCount; ++t) {
        const Theme& theme = themes[t];
        const PixelPicture* back = backs.find(theme.name);
        if (back == nullptr || back->width != art::kBackWidth || back->height != art::kBackHeight) {
            problem = "card-backs.txt: the back " + theme.name + " must be 24 x 37";
            return nullptr;
        }
        int32_t x0 = t * art::kThemeWidth;
        writeName(*sheet, x0, theme.name);
        // Below the six colours the column repeats the board colour: nothing reads it.
        TWRectangle(*sheet, x0, 1, x0, art::kBacksHeight - 1, 0, theme.colours[5], theme.colours[5]);
        for (int32_t k = 0; k < 6; ++k) {
            sheet->pixels[(k + 1) * sheet->width + x0] = theme.colours[k];
        }
        placePicture(*sheet, *back, x0 + 1, 1);
    }
    return sheet;
}
