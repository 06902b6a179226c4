// The second contact-sheet page: every picture of the three image files at 1:1 and at 4x, the
// 52 card faces (plain and selected) and the six backs drawn as the board draws them, a board in
// each theme and the splash screen, for a person to look at:
//   korvalis-asset-sheet ASSETS-FOLDER out.bmp
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "board/BoardArt.h"
#include "board/BoardBackground.h"
#include "board/BoardView.h"
#include "board/CardDrawing.h"
#include "board/CardFronts.h"
#include "board/CardThemeSet.h"
#include "board/ImagesSheet.h"
#include "board/PileDrawing.h"
#include "graphics/BitmapWriter.h"
#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/Primitives.h"
#include "graphics/SpriteSheet.h"
#include "graphics/Surface.h"
#include "graphics/Text.h"
#include "panels/Splash.h"
#include "persist/SettingsRecord.h"
#include "platform/headless/Headless.h"
#include "rules/Card.h"
#include "tools/make-assets/ArtLayout.h"

namespace {

namespace fs = std::filesystem;
using art::Region;

constexpr int32_t kPageWidth = 1248;
constexpr int32_t kPageHeight = 2560;
constexpr uint16_t kPaper = 0xEF7D;
constexpr uint16_t kChequerLight = 0xCE79;
constexpr uint16_t kChequerDark = 0x9CD3;

// The sheets are read by the game's own loaders, from a device root whose system folder holds
// copies of the built files.
bool loadSheets(std::unique_ptr<BoardArt>& art, const fs::path& assets, const fs::path& root) {
    std::error_code fault;
    fs::create_directories(root / "Windows", fault);
    for (const char* name : {"Korvalis_Images.bmp", "Korvalis_CardFronts_16pt.bmp", "Korvalis_CardBacks.bmp"}) {
        fs::copy_file(assets / name, root / "Windows" / name, fs::copy_options::overwrite_existing, fault);
        if (fault) {
            std::fprintf(stderr, "cannot copy %s: %s\n", name, fault.message().c_str());
            return false;
        }
    }
    setenv("KORVALIS_ROOT", root.c_str(), 1);
    art = std::make_unique<BoardArt>();
    art->loadImagesSheet();
    loadCardFronts();
    return headless::messageBoxTexts().empty();
}

uint16_t& pixelAt(Surface& surface, int32_t x, int32_t y) {
    return surface.pixels[y * surface.width + x];
}

// A region of a sheet enlarged by a whole factor; the key colour shows as a grey chequer.
void drawEnlarged(Surface& page, const Surface& from, const Region& region, int32_t x, int32_t y, int32_t factor) {
    for (int32_t sy = 0; sy < region.height * factor; ++sy) {
        for (int32_t sx = 0; sx < region.width * factor; ++sx) {
            int32_t px = x + sx;
            int32_t py = y + sy;
            if (px < 0 || py < 0 || px >= page.width || py >= page.height) {
                continue;
            }
            uint16_t pixel = from.pixels[(region.y + sy / factor) * from.width + region.x + sx / factor];
            if (pixel == KeyColour) {
                pixel = ((px / 4 + py / 4) % 2) != 0 ? kChequerLight : kChequerDark;
            }
            pixelAt(page, px, py) = pixel;
        }
    }
}

void label(Surface& page, int32_t x, int32_t y, const std::string& text) {
    drawColouredText(GetBoldFont(), page, x, y, text.c_str(), 0, kBlack);
}

int32_t heading(Surface& page, int32_t y, const char* text) {
    drawColouredText(GetLargeFont(), page, 8, y, text, 0, kBlack);
    return y + 20;
}

std::string describe(const char* name, const Region& r) {
    return std::string(name) + "  (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " +
           std::to_string(r.width) + " x " + std::to_string(r.height) + ")";
}

// Each region of the images sheet at 4x, laid out in rows, with its place under it.
int32_t drawImageRegions(Surface& page, const Surface& images, int32_t y) {
    const std::pair<const char*, Region> regions[] = {
        {"tile", art::kTile},         {"emblem", art::kEmblem},           {"check on", art::kCheckOn},
        {"check off", art::kCheckOff}, {"radio chosen", art::kRadioChosen}, {"radio not chosen", art::kRadioNotChosen},
        {"title", art::kTitle},       {"splash band", art::kSplashBand}, {"splash title", art::kSplashTitle},
    };
    int32_t x = 8;
    int32_t rowHeight = 0;
    for (const auto& [name, region] : regions) {
        int32_t width = std::max(region.width * 4, 230);
        if (x + width > kPageWidth - 8) {
            x = 8;
            y += rowHeight + 8;
            rowHeight = 0;
        }
        drawEnlarged(page, images, region, x, y, 4);
        drawEnlarged(page, images, region, x, y + region.height * 4 + 4, 1);
        label(page, x, y + region.height * 5 + 8, describe(name, region));
        rowHeight = std::max(rowHeight, region.height * 5 + 22);
        x += width + 12;
    }
    return y + rowHeight + 8;
}

// Every card, pile and background below is drawn by the board's own code, in the theme the
// settings hold.
void useTheme(int32_t theme) {
    settingsRecord().cardTheme = theme;
    retintBackgroundTile(theme);
}

void drawCard(Surface& surface, int32_t rank, int32_t suit, int32_t x, int32_t y, bool selected,
              bool faceUp = true) {
    Card card(rank, suit, faceUp ? 1 : 0);
    card.selected = selected ? 1 : 0;
    drawCardPicture(card, surface, cardThemeSet(), x, y, 0, 0);
}

// The 52 faces in the baseline theme on its cloth, plain and then selected, and the six backs;
// at 1:1 and, the top left of it, at 2x.
int32_t drawAllCards(Surface& page, int32_t y) {
    useTheme(5);
    Surface cloth(13 * 30 + 8, 9 * 44 + 8);
    TWRectangle(cloth, 0, 0, cloth.width - 1, cloth.height - 1, 0, 0, themeColour(kBoardColour));
    drawTiles(cloth);
    for (int32_t selected = 0; selected < 2; ++selected) {
        for (int32_t suit = 0; suit < 4; ++suit) {
            for (int32_t rank = 0; rank < 13; ++rank) {
                drawCard(cloth, rank, suit, 5 + rank * 30, 5 + (selected * 4 + suit) * 44, selected != 0);
            }
        }
    }
    for (int32_t theme = 0; theme < art::kThemeCount; ++theme) {
        settingsRecord().cardTheme = theme;
        drawCard(cloth, 0, 0, 5 + theme * 30, 5 + 8 * 44, false, false);
    }
    Region all{0, 0, cloth.width, cloth.height};
    drawEnlarged(page, cloth, all, 8, y, 1);
    Region corner{0, 0, (kPageWidth - cloth.width - 32) / 2, cloth.height / 2};
    drawEnlarged(page, cloth, corner, cloth.width + 24, y, 2);
    return y + cloth.height + 12;
}

// A board in the theme as the player sees it: the tinted tile, title, emblem and game number,
// the piles with a card back, faces, a selected card, a long column and an empty one.
void drawBoard(Surface& page, int32_t theme, int32_t left, int32_t top) {
    useTheme(theme);
    Surface screen(240, 320);
    TWRectangle(screen, 0, 0, 239, 319, 0, 0, themeColour(kBoardColour));
    drawTiles(screen);
    TWBlit(imagesSheet(), screen, 51, 23, 139, 31, 0, 84);
    TWBlit(imagesSheet(), screen, 107, 64, 27, 24, 0, 57);
    drawColouredText(GetPlainFont(), screen, 237, 310, "Game 11982", 2, kWhite);
    drawColouredText(GetBoldFont(), screen, 4, 4, cardThemeSet().name(theme), 0, kWhite);
    drawEmptyPile(screen, 2, 57);
    drawCard(screen, 0, 0, 28, 57, false, false);
    drawCard(screen, 11, 3, 54, 57, false);
    drawCard(screen, 9, 0, 80, 57, true);
    drawCard(screen, 0, 2, 134, 57, false);
    drawCard(screen, 1, 3, 160, 57, false);
    drawEmptyPile(screen, 186, 57);
    drawEmptyPile(screen, 212, 57);
    const int32_t lengths[8] = {7, 7, 13, 7, 6, 6, 0, 6};
    for (int32_t c = 0; c < 8; ++c) {
        int32_t x = 5 + 29 * c;
        int32_t spacing = lengths[c] >= 13 ? 15 : 16;
        if (lengths[c] == 0) {
            drawEmptyPile(screen, x, 101);
        }
        for (int32_t k = 0; k < lengths[c]; ++k) {
            drawCard(screen, (c * 7 + k * 5 + 3) % 13, (c + k * 3) % 4, x, 101 + spacing * k, c == 4 && k == lengths[c] - 1);
        }
    }
    drawEnlarged(page, screen, Region{0, 0, 240, 320}, left, top, 1);
}

// The splash as the game shows it: the tile in its first tint, the three pictures, the notice;
// at 1:1 and, its top, at 2x.
void drawSplashScreen(Surface& page, int32_t left, int32_t top) {
    Surface screen(240, 320);
    setUpBackgroundTile();
    drawSplash(screen);
    drawEnlarged(page, screen, Region{0, 0, 240, 320}, left, top, 1);
    drawEnlarged(page, screen, Region{0, 0, 240, 180}, left + 252, top, 2);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ASSETS-FOLDER out.bmp\n", argv[0]);
        return 2;
    }
    // The cards draw themselves through the board's view.
    BoardView view;
    setBoardEvents(&view);
    fs::path root = fs::path(argv[2]).concat(".root");
    std::unique_ptr<BoardArt> art;
    bool loaded = loadSheets(art, argv[1], root);
    // The drawing reads the options; a record in memory, so nothing of the root is kept.
    SettingsRecord settings(cardThemeSet().themeCount(), false);
    handDownSettingsRecord(&settings);
    std::error_code ignored;
    if (!loaded) {
        fs::remove_all(root, ignored);
        std::fprintf(stderr, "the image files of %s cannot be read\n", argv[1]);
        return 1;
    }
    Surface page(kPageWidth, kPageHeight);
    TWRectangle(page, 0, 0, kPageWidth - 1, kPageHeight - 1, 0, 0, kPaper);
    int32_t y = heading(page, 6, "Korvalis_Images.bmp: each region at 4x and 1:1 (the chequer is transparent)");
    y = drawImageRegions(page, *imagesSheet().surface, y);
    y = heading(page, y, "Korvalis_CardBacks.bmp and Korvalis_CardFronts_16pt.bmp at 1:1 and 4x");
    const Surface& backs = *cardThemeSet().backs;
    const Surface& fronts = *cardFronts().sheet->surface;
    drawEnlarged(page, backs, Region{0, 0, backs.width, backs.height}, 8, y, 1);
    drawEnlarged(page, backs, Region{0, 0, backs.width, backs.height}, 8, y + backs.height + 8, 4);
    drawEnlarged(page, fronts, Region{0, 0, fronts.width, fronts.height}, 640, y, 1);
    drawEnlarged(page, fronts, Region{0, 0, fronts.width, fronts.height / 2}, 680, y, 4);
    drawEnlarged(page, fronts, Region{0, fronts.height / 2, fronts.width, fronts.height - fronts.height / 2}, 780, y, 4);
    y += fronts.height * 2 + 16;
    y = heading(page, y, "The 52 faces, selected below them, and the six backs, as the board draws them");
    y = drawAllCards(page, y);
    y = heading(page, y, "A board in each theme, and the splash screen");
    for (int32_t t = 0; t < art::kThemeCount; ++t) {
        drawBoard(page, t, 8 + (t % 4) * 250, y + (t / 4) * 330);
    }
    drawSplashScreen(page, 8 + 2 * 250, y + 330);
    for (const std::string& text : headless::messageBoxTexts()) {
        std::fprintf(stderr, "error box: %s\n", text.c_str());
    }
    fs::remove_all(root, ignored);
    if (!WriteBitmapFile(page, argv[2]) || !headless::messageBoxTexts().empty()) {
        return 1;
    }
    return 0;
}
