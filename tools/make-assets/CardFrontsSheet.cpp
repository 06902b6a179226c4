// The card-fronts sheet: the thirteen rank glyphs in black ink in column 0 and in red ink in
// column 1, then the suit symbols: clubs and spades in column 0, hearts and diamonds in column 1.
#include <array>

#include "graphics/Colour.h"
#include "graphics/Primitives.h"
#include "graphics/Surface.h"
#include "tools/make-assets/ArtLayout.h"
#include "tools/make-assets/Artwork.h"
#include "tools/make-assets/PixelMap.h"

namespace {

// The position is the row on the sheet: "A" is row 0, "10" row 9 and "K" row 12. The strings are
// also the picture names looked up in card-fronts.txt.
constexpr std::array<const char*, 13> kRanks = {"A", "2", "3", "4", "5", "6", "7",
                                                "8", "9", "10", "J", "Q", "K"};

struct SuitPlace {
    const char* name;
    int32_t column;
    int32_t row;
};

// Rows 13 and 14 follow directly after the thirteen ranks and fill the last of the sheet's 15
// rows.
constexpr std::array<SuitPlace, 4> kSuits = {{
    {"clubs", 0, 13},
    {"spades", 0, 14},
    {"hearts", 1, 13},
    {"diamonds", 1, 14},
}};

bool placeCell(Surface& sheet, const PixelMaps& maps, const std::string& name, int32_t column, int32_t row,
               std::string& problem) {
    const PixelPicture* picture = maps.find(name);
    // Only an exact 11 x 12 picture fills its cell without spilling into a neighbour. Hearts, at
    // column 1 and row 13, start at pixel (11, 156).
    if (picture == nullptr || picture->width != art::kGlyphWidth || picture->height != art::kGlyphHeight) {
        problem = "card-fronts.txt: picture " + name + " must be " + std::to_string(art::kGlyphWidth) + " x " +
                  std::to_string(art::kGlyphHeight);
        return false;
    }
    placePicture(sheet, *picture, column * art::kGlyphWidth, row * art::kGlyphHeight);
    return true;
}

// The red column carries the same rank glyphs with the black ink turned red.
void redden(Surface& sheet, uint16_t blackInk, uint16_t redInk) {
    // Covers x 11 to 21 and y 0 to 155, the rank cells of the second column. Pixels of any other
    // colour than the black ink stay as they are.
    for (int32_t y = 0; y < 13 * art::kGlyphHeight; ++y) {
        for (int32_t x = art::kGlyphWidth; x < art::kFrontsWidth; ++x) {
            uint16_t& pixel = sheet.pixels[y * sheet.width + x];
            if (pixel == blackInk) {
                pixel = redInk;
            }
        }
    }
}

}  // namespace

std::unique_ptr<Surface> makeCardFrontsSheet(const std::string& sources, std::string& problem) {
    PixelMaps maps;
    if (!loadPixelMaps(sources + "/card-fronts.txt", maps, problem)) {
        return nullptr;
    }
    // Checked here because the at() calls below would throw for a missing ink.
    if (maps.legend.count('#') == 0 || maps.legend.count('r') == 0) {
        problem = "card-fronts.txt: the inks '#' (black) and 'r' (red) need colours";
        return nullptr;
    }
    auto sheet = std::make_unique<Surface>(art::kFrontsWidth, art::kFrontsHeight);
    TWRectangle(*sheet, 0, 0, sheet->width - 1, sheet->height - 1, 0, KeyColour, KeyColour);
    for (int32_t rank = 0; rank < static_cast<int32_t>(kRanks.size()); ++rank) {
        // Both columns get the same black glyph; the second copy is recoloured afterwards.
        if (!placeCell(*sheet, maps, kRanks[rank], 0, rank, problem) ||
            !placeCell(*sheet, maps, kRanks[rank], 1, rank, problem)) {
            return nullptr;
        }
    }
    // Has to follow the rank loop, since it changes pixels already placed. The suits start below
    // its range, so they keep the colours of their own pictures.
    redden(*sheet, maps.legend.at('#'), maps.legend.at('r'));
    for (const SuitPlace& suit : kSuits) {
        if (!placeCell(*sheet, maps, suit.name, suit.column, suit.row, problem)) {
            return nullptr;
        }
    }
    return sheet;
}
