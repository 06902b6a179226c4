/*
 * Reads the card-backs sheet once and answers theme colours and names straight from its pixels.
 * The set in use is reached through gThemes, which handDownCardThemeSet must fill before
 * cardThemeSet or themeColour is called; currentCardTheme needs only the settings.
 */
#include "board/CardThemeSet.h"

#include <cstring>

#include "foundation/ErrorBox.h"
#include "foundation/HandedDown.h"
#include "graphics/BitmapFile.h"
#include "graphics/Surface.h"
#include "persist/SettingsRecord.h"

namespace {

HandedDown<CardThemeSet> gThemes;

}  // namespace

CardThemeSet::CardThemeSet() {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t* pixels = nullptr;
    if (!LoadBitmapFile(u"Korvalis_CardBacks.bmp", width, height, pixels)) {
        ErrorBox("Files missing - Reinstall application");
        // An empty surface keeps backs non-null for the methods that dereference it unchecked; its
        // null pixels make the theme count 0, every colour 0 and every name empty.
        backs = new Surface(nullptr, 0, 0);
        return;
    }
    backs = new Surface(pixels, width, height);
}

CardThemeSet::~CardThemeSet() {
    gThemes.takeBack(this);
    delete[] backs->pixels;
    delete backs;
}

int32_t CardThemeSet::themeCount() const {
    return backs->pixels != nullptr ? backs->width / kThemeWidth : 0;
}

uint16_t CardThemeSet::colour(int32_t theme, int32_t k) const {
    int32_t x = kThemeWidth * theme;
    if (backs->pixels == nullptr || theme < 0 || x >= backs->width || k < 0 || k >= backs->height) {
        return 0;
    }
    return backs->pixels[k * backs->width + x];
}

// The name's bytes are the pixels of the block's top row, read as they lie in memory.
const char* CardThemeSet::name(int32_t theme) {
    std::memset(names, 0, sizeof names);
    // Two bytes a pixel make 50 bytes a block, so theme 2 starts at byte 100. An offset past the
    // sheet's pixels leaves nothing available and the name empty. The next call overwrites the
    // name returned before.
    int64_t offset = int64_t{2} * kThemeWidth * theme;
    int64_t available = backs->pixels != nullptr ? int64_t{2} * backs->width * backs->height - offset : 0;
    if (theme >= 0 && available > 0) {
        size_t count = available < int64_t{sizeof names} ? static_cast<size_t>(available) : sizeof names;
        std::memcpy(names, reinterpret_cast<const char*>(backs->pixels) + offset, count);
    }
    names[sizeof names - 1] = '\0';
    return names;
}

void handDownCardThemeSet(CardThemeSet* themes) {
    gThemes.handDown(themes);
}

CardThemeSet& cardThemeSet() {
    if (gThemes.get() == nullptr) {
        FatalErrorBox("in CardThemeSet: \nThe game has not been started.");
    }
    return *gThemes.get();
}

int32_t currentCardTheme() {
    SettingsRecord* settings = settingsRecordIfMade();
    // Theme 5 stands in while there is no settings record.
    return settings != nullptr ? settings->cardTheme : 5;
}

uint16_t themeColour(int32_t k) {
    return cardThemeSet().colour(currentCardTheme(), k);
}
