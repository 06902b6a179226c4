// The frames the page must show, made on the headless backend: the game started on a device
// root holding the page's registry file, the splash, the deal after a tap, a card picked up and
// put in a freecell. It writes each frame (RGB 5-6-5, 153 600 bytes) and steps.json, where the
// page's test reads the taps and the frames to wait for; the menu's "New" entry is there too.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "panels/Splash.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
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

struct Step {
    std::string name;
    Point tap;
    bool tapped;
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

std::string stepsJson(const std::vector<Step>& steps, Point gameMenu, Point newEntry) {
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
        out << "}";
    }
    out << "], \"gameMenu\": [" << gameMenu.x << ", " << gameMenu.y << "], \"newEntry\": [" << newEntry.x << ", "
        << newEntry.y << "]}\n";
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
    step("selected", inside(columnPosition(game, 0, game.columns[0].iSize - 1)));
    step("moved", inside(freecellPosition(game, 0)));
    Menu& gameMenu = *menuBar().leftMenus[0];
    tap(centre(gameMenu.box));
    Point newEntry = centre(gameMenu.children[0]->box);
    std::ofstream file(folder + "/steps.json", std::ios::trunc);
    file << stepsJson(steps, centre(gameMenu.box), newEntry);
    return written && static_cast<bool>(file.flush()) && settingsRecord().state == AppState::playing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: korvalis-web-reference REGISTRY-FILE OUTPUT-FOLDER (KORVALIS_ROOT: an empty folder)\n");
        return 2;
    }
    setSplashVersionLine(kPageVersionLine);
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
