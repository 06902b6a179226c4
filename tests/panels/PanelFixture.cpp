/*
 * Runs the whole program on the headless platform so that panel tests can tap it and look at its
 * screen. A start leads through the splash and the deal into play, and each tap is scheduled as
 * stylus events that take effect as frames run. The checks read the screen as last drawn, so a
 * test that changes a setting directly must run a frame before them.
 */
#include "solver/ThreadSearch.h"
#include "tests/panels/PanelFixture.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "graphics/BitmapWriter.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/Text.h"
#include "platform/Clock.h"
#include "platform/headless/Headless.h"
#include "ui/Menu.h"
#include "ui/MenuBar.h"

namespace {

constexpr uint16_t kUntouched = 0x1234;

// A player with game 1 next, speed 6, theme 5, sound and autoplay on, nothing counted yet.
std::string playerRegistry() {
    return TestDeviceRoot::installedRegistry() +
           "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]\n"
           "\"MinorVersion\"=dword:1\n\"MajorVersion\"=dword:1\n\"CardBack\"=dword:5\n"
           "\"AnimationSpeed\"=dword:6\n\"SoundsOn\"=dword:1\n\"AutoplayHomecells\"=dword:1\n"
           "\"LongestStreak\"=dword:0\n\"CurrentStreak\"=dword:0\n\"GamesPlayed\"=dword:0\n"
           "\"GamesWon\"=dword:0\n\"GameNum\"=dword:1\n";
}

// 64-bit FNV-1a: each byte is XORed in before the multiplication, which wraps modulo 2^64. The
// order of the bytes matters, so moved pixels change the hash too.
uint64_t fnv1a(const uint8_t* bytes, size_t count) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (size_t k = 0; k < count; ++k) {
        hash = (hash ^ bytes[k]) * 0x100000001b3ull;
    }
    return hash;
}

}  // namespace

void PanelTest::SetUp() {
    root_.write("registry.reg", playerRegistry());
    startInPlay();
}

void PanelTest::startInPlay() {
    ASSERT_TRUE(openProgram());
    ASSERT_TRUE(beginMainLoop());
    tap(Point(120, 160));  // out of the splash; the next frame deals
    runFrame();
    tap(Point(120, 200));  // the whole deal at once
    ASSERT_EQ(settings().state, AppState::playing);
}

// Leaves the registry as the last run stored it, unlike SetUp, so a test can see which settings
// survive. The old context is destroyed before the new one is built, so the two never overlap.
void PanelTest::restartProgram() {
    context_.reset();
    headless::reset();
    context_ = std::make_unique<GameContext>(std::make_unique<ThreadSearch>());
    startInPlay();
}

void PanelTest::tap(Point at) {
    uint32_t now = GetTickCount();
    headless::scheduleStylusDown(now + 1, at.x, at.y);
    headless::scheduleStylusUp(now + 2, at.x, at.y);
    for (int k = 0; k < 3; ++k) {
        runFrame();
    }
}

Menu* PanelTest::menuNamed(const char* label) {
    MenuBar& bar = menuBar();
    for (const GVector<Menu*>* menus : {&bar.leftMenus, &bar.rightMenus}) {
        for (int32_t i = 0; i < menus->iSize; ++i) {
            if (menus->iData[i]->labelText == label) {
                return menus->iData[i];
            }
        }
    }
    return nullptr;
}

int32_t PanelTest::entryIndex(const Menu& menu, const char* label) {
    for (int32_t i = 0; i < menu.children.iSize; ++i) {
        if (menu.children.iData[i]->labelText == label) {
            return i;
        }
    }
    return -1;
}

// The menu must be closed beforehand, because a tap on an open menu's title closes it. Entry 2,
// for example, is tapped at y 24 + 32 + 8 = 64. A failed assertion leaves only this function, and
// the calling test goes on.
void PanelTest::chooseEntry(const char* menuLabel, const char* entryLabel) {
    Menu* menu = menuNamed(menuLabel);
    ASSERT_NE(menu, nullptr) << menuLabel;
    int32_t row = entryIndex(*menu, entryLabel);
    ASSERT_GE(row, 0) << entryLabel;
    tap(Point(menu->box.x1 + 10, 10));
    ASSERT_TRUE(menu->isOpen()) << menuLabel;
    // Rows are 16 pixels from y 24; the middle of the row is 8 further down.
    tap(Point(menu->box.x1 + 20, 24 + 16 * row + 8));
}

void PanelTest::expectFrame(const char* name, uint64_t expected) {
    const Surface& frame = screen();
    // Two bytes a pixel over the whole frame, so one differing pixel is enough to fail.
    uint64_t hash = fnv1a(reinterpret_cast<const uint8_t*>(frame.pixels), size_t{2} * frame.width * frame.height);
    if (hash == expected) {
        return;
    }
    std::string path = testing::TempDir() + name + ".bmp";
    bool written = WriteBitmapFile(frame, path);
    std::ostringstream hex;
    hex << "0x" << std::hex << std::setw(16) << std::setfill('0') << hash;
    ADD_FAILURE() << "the " << name << " frame changed; its hash is now " << hex.str()
                  << (written ? ", the frame is in " + path : ", and it could not be written to " + path);
}

// Draws the text alone on a scratch surface and uses its ink as a mask for the screen. With rows
// above 0 only that many rows are compared: 13 rows from y 87 end at y 99, short of a line at y
// 100.
void PanelTest::expectText(Font& font, int32_t x, int32_t y, const char* text, int32_t align, uint16_t colour,
                           uint16_t background, int32_t rows) {
    Surface glyphs(screen().width, screen().height);
    std::fill_n(glyphs.pixels, glyphs.width * glyphs.height, kUntouched);
    drawColouredText(font, glyphs, x, y, text, align, colour);
    // Starting values that cross over: without any ink left stays greater than right, and the
    // assertion below stops the check.
    int32_t left = glyphs.width;
    int32_t right = -1;
    for (int32_t row = 0; row < glyphs.height; ++row) {
        for (int32_t column = 0; column < glyphs.width; ++column) {
            if (glyphs.pixels[row * glyphs.width + column] != kUntouched) {
                left = std::min(left, column);
                right = std::max(right, column);
            }
        }
    }
    ASSERT_LE(left, right) << "\"" << text << "\" has no glyphs";
    int32_t wrong = 0;
    for (int32_t row = y; row < y + (rows > 0 ? rows : font.height); ++row) {
        // One column more on either side must be plain background, which catches longer text on
        // the screen. The text therefore needs a free column at both ends.
        for (int32_t column = left - 1; column <= right + 1; ++column) {
            bool ink = glyphs.pixels[row * glyphs.width + column] != kUntouched;
            wrong += pixel(column, row) != (ink ? colour : background) ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0) << "\"" << text << "\" at (" << x << ", " << y << ") differs in " << wrong << " pixels";
}

// A running total, so tests compare it before and after a tap.
size_t PanelTest::clicks() {
    size_t made = 0;
    for (const auto& sound : headless::sounds()) {
        made += sound.kind == "bytes" ? 1 : 0;
    }
    return made;
}

size_t PanelTest::sounds() {
    return headless::sounds().size();
}
