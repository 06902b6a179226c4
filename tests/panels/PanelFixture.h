#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "foundation/Point.h"
#include "graphics/Surface.h"
#include "persist/SettingsRecord.h"
#include "solver/ThreadSearch.h"
#include "tests/support/TestDeviceRoot.h"

class Font;
class Menu;

// The whole program on the headless backend, on an installed device, with a game dealt and in
// play, so the menus open their panels as a player's taps would.
class PanelTest : public testing::Test {
protected:
    void SetUp() override;

    // A press and a release within one frame's wait; the third frame draws what they did.
    void tap(Point at);

    // Taps the menu's title on the bar, then its entry with this label.
    void chooseEntry(const char* menuLabel, const char* entryLabel);

    // The menu on the bar with this label, or null.
    static Menu* menuNamed(const char* label);

    // The entry's row in its dropdown, from 0; -1 when the menu has no such entry.
    static int32_t entryIndex(const Menu& menu, const char* label);

    // The back buffer as the last frame left it.
    static Surface& screen() { return GetScreenSurface(); }
    static uint16_t pixel(int32_t x, int32_t y) { return screen().pixels[y * screen().width + x]; }

    // Fails, writing the frame to a bitmap and naming it and its hash, unless the back buffer's
    // FNV-1a hash is the expected one.
    void expectFrame(const char* name, uint64_t expected);

    // The text drawn in the font and colour at (x, y) with the alignment: every pixel of its
    // glyphs in the colour, and the rest of its rows, from one pixel left of the glyphs to one
    // pixel right of them, in the background colour. Only the first rows are looked at when
    // something else is drawn over the others.
    void expectText(Font& font, int32_t x, int32_t y, const char* text, int32_t align, uint16_t colour,
                    uint16_t background, int32_t rows = 0);

    // Button-click sounds asked for so far.
    static size_t clicks();

    // Every sound asked for so far.
    static size_t sounds();

    // The program closed and started again on the same device: what was saved is all it has.
    void restartProgram();

    SettingsRecord& settings() { return settingsRecord(); }

    TestDeviceRoot root_;
    std::unique_ptr<GameContext> context_ = std::make_unique<GameContext>(std::make_unique<ThreadSearch>());

private:
    void startInPlay();
};
