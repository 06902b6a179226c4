// Draws the pictures of the README on the headless backend: the splash, a game in play, a game
// won, an open menu and each panel, as the game shows them to a player who taps through it.
// With --check it draws them again and compares them with the committed files, so the
// pictures never drift from the code.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "graphics/Surface.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "platform/headless/Headless.h"
#include "rules/GameBoard.h"
#include "rules/PilePositions.h"
#include "solver/ThreadSearch.h"
#include "tests/support/FrameTap.h"
#include "tools/install/Installation.h"
#include "tools/png/PngFile.h"
#include "ui/Menu.h"
#include "ui/MenuBar.h"

namespace fs = std::filesystem;

namespace {

// A player with a few games behind them, whose next game is number 1.
const char kPlayer[] =
    "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]\n"
    "\"MinorVersion\"=dword:1\n\"MajorVersion\"=dword:1\n\"CardBack\"=dword:5\n"
    "\"AnimationSpeed\"=dword:4\n\"SoundsOn\"=dword:1\n\"AutoplayHomecells\"=dword:1\n"
    "\"LongestStreak\"=dword:4\n\"CurrentStreak\"=dword:2\n\"GamesPlayed\"=dword:17\n"
    "\"GamesWon\"=dword:9\n\"GameNum\"=dword:1\n";

struct Scene {
    const char* name;
    void (*play)();
};

Point inside(Point corner) {
    return Point(corner.x + 12, corner.y + 8);
}

void dealGameOne() {
    tapThroughFrames(Point(120, 160));
    runFrame();
    tapThroughFrames(Point(120, 200));
}

// Taps the menu's title, then its entry, and lets the next frame draw what it opened.
void choose(const char* title, const char* entry) {
    MenuBar& bar = menuBar();
    for (const GVector<Menu*>* menus : {&bar.leftMenus, &bar.rightMenus}) {
        for (int32_t m = 0; m < menus->iSize; ++m) {
            Menu& menu = *menus->iData[m];
            if (menu.labelText != title) {
                continue;
            }
            tapThroughFrames(Point(menu.box.x1 + 12, 10));
            for (int32_t k = 0; entry != nullptr && k < menu.children.iSize; ++k) {
                if (menu.children.iData[k]->labelText == entry) {
                    tapThroughFrames(Point(menu.dropdown.x1 + 20, 24 + 16 * k + 8));
                }
            }
        }
    }
    runFrame();
}

void splash() {}

void inPlay() {
    dealGameOne();
    GameBoard& game = gameBoard();
    tapThroughFrames(inside(columnPosition(game, 2, game.columns[2].iSize - 1)));
    tapThroughFrames(inside(freecellPosition(game, 0)));
    tapThroughFrames(inside(columnPosition(game, 5, game.columns[5].iSize - 1)));
    runFrame();
}

// Every card home but the last king; the tap that sends it home shows the win's box, which
// the picture keeps.
void won() {
    dealGameOne();
    GameBoard& game = gameBoard();
    game.clearBoard();
    GVector<Card*>& shoe = game.shoe->cards;
    for (int32_t k = 0; k < shoe.iSize; ++k) {
        Card* card = shoe.iData[k];
        if (card->rank == 12 && card->suit == 3) {
            game.freecells[0] = card;
        }
    }
    for (int32_t rank = 0; rank < 13; ++rank) {
        for (int32_t k = 0; k < shoe.iSize; ++k) {
            Card* card = shoe.iData[k];
            if (card->rank == rank && (card->suit != 3 || rank < 12)) {
                GVector<Card*>& home = game.homecells[card->suit];
                home[home.iSize] = card;
            }
        }
    }
    settingsRecord().noMoveYet = 0;
    tapThroughFrames(inside(freecellPosition(game, 0)));
    headless::keepPresentedFrames(true);
    tapThroughFrames(inside(homecellPosition(game, 3)));
    // The last frame the box presented, before the board drew itself again.
    const std::vector<std::vector<uint16_t>>& frames = headless::presentedFrames();
    for (const std::vector<uint16_t>& frame : frames) {
        if (frame[125 * 240 + 120] == 0x001F) {
            std::copy(frame.begin(), frame.end(), GetScreenSurface().pixels);
        }
    }
    headless::keepPresentedFrames(false);
}

void gameMenu() {
    dealGameOne();
    choose("Game", nullptr);
}

void appearance() {
    dealGameOne();
    choose("Options", "Appearance...");
}

void selectGame() {
    dealGameOne();
    choose("Game", "Select Game...");
}

void statistics() {
    dealGameOne();
    choose("Game", "Statistics...");
}

void rules() {
    dealGameOne();
    choose("Help", "Rules...");
}

void help() {
    dealGameOne();
    choose("Help", "Help...");
}

// The Help panel's second page, turned to with Page Down.
void desktopKeys() {
    help();
    headless::scheduleKeyDown(GetTickCount() + 1, key::pageDown);
    runFrame();
    runFrame();
}

const Scene kScenes[] = {
    {"splash", splash},         {"play", inPlay},           {"won", won},
    {"menu", gameMenu},         {"appearance", appearance}, {"select-game", selectGame},
    {"statistics", statistics}, {"rules", rules},           {"help", help},
    {"desktop-keys", desktopKeys},
};

// A fresh device for each picture, so each starts as a new player's program would.
bool prepareDevice(const fs::path& root, std::string& problem) {
    std::error_code ignored;
    fs::remove_all(root, ignored);
    setenv("KORVALIS_ROOT", root.c_str(), 1);
    if (!installDevice(problem)) {
        return false;
    }
    FILE* registry = std::fopen((root / "registry.reg").c_str(), "a");
    bool written = registry != nullptr && std::fputs(kPlayer, registry) >= 0;
    return registry != nullptr && std::fclose(registry) == 0 && written;
}

// The scene's last frame, drawn by a program that starts afresh.
bool drawScene(const Scene& scene, const fs::path& root, const fs::path& out) {
    std::string problem;
    if (!prepareDevice(root, problem)) {
        std::fprintf(stderr, "korvalis-pictures: %s\n", problem.c_str());
        return false;
    }
    headless::reset();
    GameContext context(std::make_unique<ThreadSearch>());
    if (!openProgram() || !beginMainLoop()) {
        return false;
    }
    scene.play();
    return WritePngFile(GetScreenSurface(), out.string(), false);
}

bool samePicture(const fs::path& a, const fs::path& b) {
    int32_t wa = 0, ha = 0, wb = 0, hb = 0;
    std::vector<uint8_t> pa, pb;
    return ReadPngFile(a.string(), wa, ha, pa) && ReadPngFile(b.string(), wb, hb, pb) && wa == wb && ha == hb &&
           pa == pb;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: korvalis-pictures FOLDER\n       korvalis-pictures --check FOLDER\n");
        return 2;
    }
    fs::path folder = argv[argc - 1];
    std::error_code error;
    fs::path temporary = fs::temp_directory_path(error);
    fs::path scratch = (error ? fs::path("/tmp") : temporary) / ("korvalis-pictures-" + std::to_string(getpid()));
    fs::create_directories(scratch, error);
    if (error) {
        std::fprintf(stderr, "korvalis-pictures: cannot make %s: %s\n", scratch.c_str(), error.message().c_str());
        return 1;
    }
    int faults = 0;
    for (const Scene& scene : kScenes) {
        fs::path drawn = (check ? scratch : folder) / (std::string(scene.name) + ".png");
        if (!drawScene(scene, scratch / "device", drawn)) {
            std::fprintf(stderr, "korvalis-pictures: %s could not be drawn\n", scene.name);
            ++faults;
        } else if (check && !samePicture(drawn, folder / drawn.filename())) {
            std::fprintf(stderr, "korvalis-pictures: %s no longer matches %s; make pictures draws it again\n",
                         scene.name, (folder / drawn.filename()).c_str());
            ++faults;
        }
    }
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return faults == 0 ? 0 : 1;
}
