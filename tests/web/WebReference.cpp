// The frames the page must show, made on the headless backend: the game started on a device
// root holding the page's registry file, the splash, the deal after a tap, a card picked up and
// put in a freecell, another dragged into the next freecell, a third moved by taps and then
// undone, and the Game menu opened. It writes each frame (RGB 5-6-5, 153 600 bytes) and
// steps.json, where the page's test reads the taps and the frames to wait for; the menu's "New"
// entry is there too, and the number of moves the history holds after the third (autoplay's
// among them).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "platform/Registry.h"
#include "platform/headless/Headless.h"
#include "rules/GameBoard.h"
#include "rules/PilePositions.h"
#include "tools/install/Installation.h"
#include "ui/Menu.h"
#include "ui/MenuBar.h"

namespace {

// Long enough in virtual time for any deal or flight to end.
constexpr int kSettlingFrames = 300;

// A step is a tap, a drag from the tap's point to the drop's, or neither.
struct Step {
    std::string name;
    Point tap;
    bool tapped;
    Point drop{0, 0};
    bool dragged = false;
};

void runFrames(int count) {
    for (int k = 0; k < count; ++k) {
        runFrame();
    }
}

// A press and a release within one frame's wait, as a quick tap arrives.
void tap(Point at) {
    uint32_t now = GetTickCount();
    headless::scheduleStylusDown(now + 1, at.x, at.y);
    headless::scheduleStylusUp(now + 2, at.x, at.y);
    runFrames(3);
}

// A press, two movements and the release, each in a frame's wait of its own.
void drag(Point from, Point to) {
    uint32_t now = GetTickCount();
    headless::scheduleStylusDown(now + 1, from.x, from.y);
    headless::scheduleStylusMove(now + 21, (from.x + to.x) / 2, (from.y + to.y) / 2);
    headless::scheduleStylusMove(now + 41, to.x, to.y);
    headless::scheduleStylusUp(now + 61, to.x, to.y);
    runFrames(5);
}

Point centre(const Rect& box) {
    return Point((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
}

Point inside(Point corner) {
    return Point(corner.x + 12, corner.y + 8);
}

bool writeFrame(const std::string& folder, const std::string& name) {
    const std::vector<uint8_t>& frame = headless::frameBuffer();
    std::ofstream file(folder + "/" + name + ".rgb565", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
    return static_cast<bool>(file.flush());
}

std::string stepsJson(const std::vector<Step>& steps, Point gameMenu, Point newEntry, int32_t moves) {
    std::ostringstream out;
    out << "{\"steps\": [";
    for (size_t k = 0; k < steps.size(); ++k) {
        const Step& step = steps[k];
        out << (k > 0 ? ", " : "") << "{\"frame\": \"" << step.name << "\", \"tap\": ";
        if (step.tapped) {
            out << "[" << step.tap.x << ", " << step.tap.y << "]";
        } else {
            out << "null";
        }
        if (step.dragged) {
            out << ", \"drag\": [[" << step.tap.x << ", " << step.tap.y << "], [" << step.drop.x << ", " << step.drop.y
                << "]]";
        }
        out << "}";
    }
    out << "], \"gameMenu\": [" << gameMenu.x << ", " << gameMenu.y << "], \"newEntry\": [" << newEntry.x << ", "
        << newEntry.y << "], \"movesMade\": " << moves << "}\n";
    return out.str();
}

bool placeRegistry(const std::string& registryFile, std::string& problem) {
    std::error_code error;
    std::filesystem::copy_file(registryFile, registryFilePath(), std::filesystem::copy_options::overwrite_existing,
                               error);
    if (error) {
        problem = "cannot copy " + registryFile + ": " + error.message();
    }
    return !error;
}

// Plays the steps, each a tap (or none) and the frame once it has settled.
bool play(const std::string& folder) {
    GameContext context;
    if (!openProgram() || !beginMainLoop()) {
        return false;
    }
    runFrame();
    GameBoard& game = gameBoard();
    std::vector<Step> steps{{"splash", Point(0, 0), false}};
    bool written = writeFrame(folder, "splash");
    const auto step = [&](const std::string& name, Point at) {
        tap(at);
        runFrames(kSettlingFrames);
        steps.push_back({name, at, true});
        written = written && writeFrame(folder, name);
    };
    step("dealt", Point(120, 160));
    // The last card shows a frame before the deal ends, and a tap in between only ends it: a tap
    // on the empty first freecell ends the deal if it still runs and does nothing in play, so the
    // page takes the taps after it in play, however late it shows its frames.
    step("deal-over", inside(freecellPosition(game, 0)));
    step("selected", inside(columnPosition(game, 0, game.columns[0].iSize - 1)));
    step("moved", inside(freecellPosition(game, 0)));
    Point from = inside(columnPosition(game, 1, game.columns[1].iSize - 1));
    Point to = inside(freecellPosition(game, 1));
    drag(from, to);
    runFrames(kSettlingFrames);
    steps.push_back({"dropped", from, false, to, true});
    written = written && writeFrame(folder, "dropped");
    // A third move, then undone: the frames a reload must come back to.
    step("selected 3", inside(columnPosition(game, 2, game.columns[2].iSize - 1)));
    step("moved 3", inside(freecellPosition(game, 2)));
    int32_t moves = game.moveHistory.iSize;
    uint32_t now = GetTickCount();
    headless::scheduleKeyDown(now + 1, key::left);
    headless::scheduleKeyUp(now + 2, key::left);
    runFrames(kSettlingFrames);
    written = written && writeFrame(folder, "undone");
    Menu& gameMenu = *menuBar().leftMenus[0];
    tap(centre(gameMenu.box));
    runFrames(kSettlingFrames);
    written = written && writeFrame(folder, "menu");
    Point newEntry = centre(gameMenu.children[0]->box);
    std::ofstream file(folder + "/steps.json", std::ios::trunc);
    file << stepsJson(steps, centre(gameMenu.box), newEntry, moves);
    return written && static_cast<bool>(file.flush()) && settingsRecord().state == AppState::playing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: korvalis-web-reference REGISTRY-FILE OUTPUT-FOLDER (KORVALIS_ROOT: an empty folder)\n");
        return 2;
    }
    std::string problem;
    if (!installDevice(problem) || !placeRegistry(argv[1], problem)) {
        std::fprintf(stderr, "korvalis-web-reference: %s\n", problem.c_str());
        return 1;
    }
    if (!play(argv[2])) {
        std::fprintf(stderr, "korvalis-web-reference: the game did not reach its steps\n");
        return 1;
    }
    return 0;
}
