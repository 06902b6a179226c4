// The images sheet: the background tile, the emblem, the check boxes and radio marks from their
// pixel maps; the title and splash lettering in gold from their letter masks; and the splash's
// row of cards, drawn with the card glyphs.
#include <algorithm>

#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/Primitives.h"
#include "graphics/Surface.h"
#include "graphics/Text.h"
#include "tools/make-assets/ArtLayout.h"
#include "tools/make-assets/Artwork.h"
#include "tools/make-assets/PixelMap.h"

namespace {

using art::Region;

constexpr uint16_t kShadow = colourFromComponents(24, 14, 6);
constexpr uint16_t kOutline = colourFromComponents(78, 42, 8);
constexpr uint16_t kGleam = colourFromComponents(255, 250, 214);
constexpr uint16_t kCardEdge = colourFromComponents(40, 46, 54);
constexpr uint16_t kRuleGold = colourFromComponents(232, 184, 64);
constexpr uint16_t kCream = colourFromComponents(255, 244, 210);

void put(Surface& surface, int32_t x, int32_t y, uint16_t colour) {
    if (x >= 0 && y >= 0 && x < surface.width && y < surface.height) {
        surface.pixels[y * surface.width + x] = colour;
    }
}

bool ink(const PixelPicture& mask, int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < mask.width && y < mask.height && mask.at(x, y) != KeyColour;
}

// Gold from a pale top through a warm middle to a deep bottom.
uint16_t goldAt(int32_t row, int32_t rows) {
    struct Stop {
        double at;
        int r, g, b;
    };
    constexpr Stop kStops[] = {{0.0, 255, 238, 160}, {0.45, 248, 200, 76}, {1.0, 196, 118, 28}};
    double t = rows > 1 ? static_cast<double>(row) / (rows - 1) : 0;
    const Stop& a = t <= kStops[1].at ? kStops[0] : kStops[1];
    const Stop& b = t <= kStops[1].at ? kStops[1] : kStops[2];
    double u = (t - a.at) / (b.at - a.at);
    auto mix = [u](int from, int to) { return static_cast<uint8_t>(from + (to - from) * u + 0.5); };
    return colourFromComponents(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
}

// The letters with their top-left at (x, y): a shadow two pixels down and right, a one-pixel
// outline, the gold fill and a gleam along every top edge. The outline reaches one pixel beyond
// the mask on every side and the shadow three to the right and below.
void drawLettering(Surface& surface, const PixelPicture& mask, int32_t x, int32_t y) {
    auto nearInk = [&mask](int32_t mx, int32_t my) {
        for (int32_t dy = -1; dy <= 1; ++dy) {
            for (int32_t dx = -1; dx <= 1; ++dx) {
                if (ink(mask, mx + dx, my + dy)) {
                    return true;
                }
            }
        }
        return false;
    };
    for (int32_t my = -1; my <= mask.height + 3; ++my) {
        for (int32_t mx = -1; mx <= mask.width + 3; ++mx) {
            if (nearInk(mx - 2, my - 2)) {
                put(surface, x + mx, y + my, kShadow);
            }
        }
    }
    for (int32_t my = -1; my <= mask.height; ++my) {
        for (int32_t mx = -1; mx <= mask.width; ++mx) {
            if (nearInk(mx, my)) {
                put(surface, x + mx, y + my, kOutline);
            }
        }
    }
    for (int32_t my = 0; my < mask.height; ++my) {
        for (int32_t mx = 0; mx < mask.width; ++mx) {
            if (ink(mask, mx, my)) {
                put(surface, x + mx, y + my, ink(mask, mx, my - 1) ? goldAt(my, mask.height) : kGleam);
            }
        }
    }
}

// The lettering's whole extent, outline and shadow included, centred in the region's width.
int32_t centredX(const Region& region, const PixelPicture& mask) {
    return region.x + 1 + (region.width - (mask.width + 4)) / 2;
}

// Copies a cell of the card-fronts sheet, skipping its transparent pixels.
void copyGlyph(const Surface& glyphs, int32_t column, int32_t row, Surface& to, int32_t x, int32_t y) {
    for (int32_t gy = 0; gy < art::kGlyphHeight; ++gy) {
        for (int32_t gx = 0; gx < art::kGlyphWidth; ++gx) {
            uint16_t pixel = glyphs.pixels[(row * art::kGlyphHeight + gy) * glyphs.width + column * art::kGlyphWidth + gx];
            if (pixel != KeyColour) {
                put(to, x + gx, y + gy, pixel);
            }
        }
    }
}

// Ace to king, fanned over a gentle arch, each card showing its rank above its suit.
void drawCardSpread(Surface& sheet, const Surface& glyphs) {
    constexpr int32_t kCards = 13;
    constexpr int32_t kStep = 16;
    constexpr int32_t kCardWidth = 24;
    constexpr int32_t kCardHeight = 30;
    const Region& band = art::kSplashBand;
    // Spades, hearts, clubs, diamonds in turn: (glyph column, suit row) of each.
    constexpr int32_t kSuitCells[4][2] = {{0, 14}, {1, 13}, {0, 13}, {1, 14}};
    int32_t left = band.x + (band.width - ((kCards - 1) * kStep + kCardWidth)) / 2;
    for (int32_t k = 0; k < kCards; ++k) {
        int32_t x = left + k * kStep;
        double fromMiddle = (k - (kCards - 1) / 2.0) / ((kCards - 1) / 2.0);
        int32_t y = band.y + static_cast<int32_t>(fromMiddle * fromMiddle * (band.height - kCardHeight) + 0.5);
        TWRoundRectangle(sheet, x, y, x + kCardWidth - 1, y + kCardHeight - 1, 3, 2, kCardEdge, kWhite);
        const int32_t* suit = kSuitCells[k % 4];
        copyGlyph(glyphs, suit[0], k, sheet, x + 1, y + 1);
        copyGlyph(glyphs, suit[0], suit[1], sheet, x + 1, y + 12);
    }
}

// A gold rule ending in a small diamond at each end.
void drawRule(Surface& sheet, int32_t x0, int32_t x1, int32_t y) {
    TWLine(sheet, x0 + 2, y, x1 - 2, y, &kRuleGold);
    for (int32_t end : {x0, x1}) {
        put(sheet, end, y - 1, kRuleGold);
        put(sheet, end - 1, y, kRuleGold);
        put(sheet, end + 1, y, kRuleGold);
        put(sheet, end, y + 1, kRuleGold);
        put(sheet, end, y, kGleam);
    }
}

// "F R E E C E L L" in cream with a dark shadow, between two gold rules, centred at the given row.
void drawSubtitle(Surface& sheet, int32_t y) {
    Font& font = GetBoldFont();
    const char* text = "FREECELL";
    constexpr int32_t kSpacing = 3;
    int32_t width = -kSpacing;
    for (const char* c = text; *c != '\0'; ++c) {
        const char letter[2] = {*c, '\0'};
        width += TWTextWidth(font, letter) + kSpacing;
    }
    const Region& area = art::kSplashTitle;
    int32_t x = area.x + (area.width - width) / 2;
    for (const char* c = text; *c != '\0'; ++c) {
        const char letter[2] = {*c, '\0'};
        drawColouredText(font, sheet, x + 1, y + 1, letter, 0, kShadow);
        drawColouredText(font, sheet, x, y, letter, 0, kCream);
        x += TWTextWidth(font, letter) + kSpacing;
    }
    int32_t middle = y + font.height / 2;
    int32_t textLeft = area.x + (area.width - width) / 2;
    drawRule(sheet, textLeft - 46, textLeft - 8, middle);
    drawRule(sheet, textLeft + width + 7, textLeft + width + 45, middle);
}

bool placeRegion(Surface& sheet, const PixelMaps& maps, const char* name, const Region& region,
                 std::string& problem) {
    const PixelPicture* picture = maps.find(name);
    if (picture == nullptr || picture->width != region.width || picture->height != region.height) {
        problem = std::string("images.txt: picture ") + name + " must be " + std::to_string(region.width) + " x " +
                  std::to_string(region.height);
        return false;
    }
    placePicture(sheet, *picture, region.x, region.y);
    return true;
}

// A lettering mask must leave room for its outline and shadow inside the region.
const PixelPicture* lettering(const PixelMaps& maps, const char* name, const Region& room, std::string& problem) {
    const PixelPicture* mask = maps.find(name);
    if (mask == nullptr || mask->width + 4 > room.width || mask->height + 4 > room.height) {
        problem = std::string("images.txt: the lettering ") + name + " must fit its region with 4 pixels to spare";
        return nullptr;
    }
    return mask;
}

}  // namespace

std::unique_ptr<Surface> makeImagesSheet(const std::string& sources, std::string& problem) {
    PixelMaps maps;
    if (!loadPixelMaps(sources + "/images.txt", maps, problem)) {
        return nullptr;
    }
    std::unique_ptr<Surface> glyphs = makeCardFrontsSheet(sources, problem);
    if (glyphs == nullptr) {
        return nullptr;
    }
    auto sheet = std::make_unique<Surface>(art::kImagesWidth, art::kImagesHeight);
    TWRectangle(*sheet, 0, 0, sheet->width - 1, sheet->height - 1, 0, KeyColour, KeyColour);
    const std::pair<const char*, Region> pictures[] = {
        {"tile", art::kTile},
        {"emblem", art::kEmblem},
        {"check-on", art::kCheckOn},
        {"check-off", art::kCheckOff},
        {"radio-chosen", art::kRadioChosen},
        {"radio-not-chosen", art::kRadioNotChosen},
    };
    for (const auto& [name, region] : pictures) {
        if (!placeRegion(*sheet, maps, name, region, problem)) {
            return nullptr;
        }
    }
    // The subtitle takes the splash title's last 12 rows.
    constexpr Region kSplashLetters{art::kSplashTitle.x, art::kSplashTitle.y, art::kSplashTitle.width,
                                    art::kSplashTitle.height - 12};
    const PixelPicture* title = lettering(maps, "title-lettering", art::kTitle, problem);
    const PixelPicture* splash = lettering(maps, "splash-lettering", kSplashLetters, problem);
    if (title == nullptr || splash == nullptr) {
        return nullptr;
    }
    const Region& t = art::kTitle;
    drawLettering(*sheet, *title, centredX(t, *title), t.y + 1 + (t.height - (title->height + 4)) / 2);
    drawLettering(*sheet, *splash, centredX(kSplashLetters, *splash), kSplashLetters.y + 1);
    drawSubtitle(*sheet, art::kSplashTitle.y + art::kSplashTitle.height - GetBoldFont().height - 1);
    drawCardSpread(*sheet, *glyphs);
    return sheet;
}
