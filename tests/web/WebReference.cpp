// The frames the page must show, made on the headless backend: the game started on a device
// root holding the page's registry file, the splash, the deal after a tap, a card picked up and
// put in a freecell, another dragged into the next freecell, a third moved by taps, then the page
// reloaded and the game in progress brought back by a tap, its last move undone, redone, the game
// restarted, a hint and the answer to "Can I still win?" from the desktop's solver, and the Game
// menu opened. It writes each frame
// (RGB 5-6-5, 153 600 bytes) and steps.json, where the page's test reads the taps, drags and keys
// and the frames to wait for; the menu's "New" entry is there too, the number of moves the
// history holds after the third (autoplay's among them) and the answer's text. Then the Help menu
// is opened and its "Help..." chosen: the menu open and the Help panel are frames too, and the
// place of every menu title and entry is written beside the steps.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "app/SolverAdvice.h"
#include "panels/Splash.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "platform/Registry.h"
#include "platform/headless/Headless.h"
#include "rules/GameBoard.h"
#include "rules/PilePositions.h"
#include "solver/ThreadSearch.h"
#include "tools/install/Installation.h"
#include "ui/Menu.h"
#include "ui/MenuBar.h"

namespace {

// Long enough in virtual time for any deal or flight to end.
constexpr int kSettlingFrames = 300;

// A step is a tap, a drag from the tap's point to the drop's, a key (a virtual-key code) or
// neither, and the frame it leads to.
struct Step {
    std::string name;
    Point tap;
    bool tapped;
    Point drop{0, 0};
    bool dragged = false;
    int32_t key = 0;
    bool reload = false;  // the page is reloaded first, with the game in progress stored
};

// The solver's thread answers in real time: this many frames at most are run while it looks.
constexpr int kMostAnswerFrames = 200000;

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

void press(int32_t key) {
    uint32_t now = GetTickCount();
    headless::scheduleKeyDown(now + 1, key);
    headless::scheduleKeyUp(now + 2, key);
    runFrames(3);
}

// Frames until the advice has given one more answer.
bool runUntilAnswered(const SolverAdvice& advice, int32_t given) {
    for (int k = 0; k < kMostAnswerFrames && advice.answersGiven() == given; ++k) {
        runFrame();
    }
    return advice.answersGiven() > given;
}

// The first frame presented since the frames were kept that differs from the one before them;
// a box's frame is gone again by the time its frame ends.
std::optional<std::vector<uint16_t>> firstChangedFrame(const std::vector<uint8_t>& before) {
    for (const std::vector<uint16_t>& frame : headless::presentedFrames()) {
        if (frame.size() * 2 == before.size() && std::memcmp(frame.data(), before.data(), before.size()) != 0) {
            return frame;
        }
    }
    return std::nullopt;
}

Point centre(const Rect& box) {
    return Point((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
}

Point inside(Point corner) {
    return Point(corner.x + 12, corner.y + 8);
}

bool writePixels(const std::string& folder, const std::string& name, const char* bytes, size_t count) {
    std::ofstream file(folder + "/" + name + ".rgb565", std::ios::binary | std::ios::trunc);
    file.write(bytes, static_cast<std::streamsize>(count));
    return static_cast<bool>(file.flush());
}

bool writeFrame(const std::string& folder, const std::string& name) {
    const std::vector<uint8_t>& frame = headless::frameBuffer();
    return writePixels(folder, name, reinterpret_cast<const char*>(frame.data()), frame.size());
}

// Every title's middle and, once its dropdown has been drawn, every entry's, by its label.
std::string menuPlacesJson() {
    std::ostringstream out;
    const char* comma = "";
    const auto place = [&](const Menu& menu) {
        Point middle = centre(menu.box);
        out << comma << "\"" << menu.label() << "\": [" << middle.x << ", " << middle.y << "]";
        comma = ", ";
    };
    for (const GVector<Menu*>* menus : {&menuBar().leftMenus, &menuBar().rightMenus}) {
        for (int32_t i = 0; i < menus->iSize; ++i) {
            const Menu& title = *(*menus)[i];
            place(title);
            for (int32_t k = 0; k < title.children.iSize; ++k) {
                place(*title.children[k]);
            }
        }
    }
    return "{" + out.str() + "}";
}

std::string stepsJson(const std::vector<Step>& steps, Point gameMenu, Point newEntry, int32_t moves,
                      const std::string& answer, const std::string& menuPlaces) {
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
        if (step.reload) {
            out << ", \"reload\": true";
        }
        out << ", \"key\": " << step.key << "}";
    }
    out << "], \"gameMenu\": [" << gameMenu.x << ", " << gameMenu.y << "], \"newEntry\": [" << newEntry.x << ", "
        << newEntry.y << "], \"movesMade\": " << moves << ", \"answer\": \"" << answer
        << "\", \"menus\": " << menuPlaces << "}\n";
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
    auto context = std::make_unique<GameContext>(std::make_unique<ThreadSearch>());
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
    steps.push_back({.name = "dropped", .tap = from, .tapped = false, .drop = to, .dragged = true});
    written = written && writeFrame(folder, "dropped");
    step("selected 3", inside(columnPosition(game, 2, game.columns[2].iSize - 1)));
    step("moved 3", inside(freecellPosition(game, 2)));
    int32_t moves = game.moveHistory.iSize;
    // The page reloaded: the next start, and the tap out of its splash, bring back the board of
    // the third move, and the undo hint of a run's first game.
    context.reset();
    context = std::make_unique<GameContext>(std::make_unique<ThreadSearch>());
    if (!openProgram() || !beginMainLoop()) {
        return false;
    }
    runFrame();
    step("resumed", Point(120, 160));
    steps.back().reload = true;
    const auto keyStep = [&](const std::string& name, int32_t key) {
        press(key);
        runFrames(kSettlingFrames);
        steps.push_back({.name = name, .tap = Point(0, 0), .tapped = false, .key = key});
        written = written && writeFrame(folder, name);
    };
    keyStep("undone", key::left);
    keyStep("redone", key::right);
    keyStep("restarted", key::up);
    // The answers come from the solver's thread: each frame is the one that first shows it.
    const auto& advice = dynamic_cast<const SolverAdvice&>(*gameContext().advice);
    const auto answerStep = [&](const std::string& name, int32_t key) {
        int32_t given = advice.answersGiven();
        std::vector<uint8_t> before = headless::frameBuffer();
        headless::keepPresentedFrames(true);
        press(key);
        written = written && runUntilAnswered(advice, given);
        std::optional<std::vector<uint16_t>> shown = firstChangedFrame(before);
        headless::keepPresentedFrames(false);
        steps.push_back({.name = name, .tap = Point(0, 0), .tapped = false, .key = key});
        written = written && shown &&
                  writePixels(folder, name, reinterpret_cast<const char*>(shown->data()), shown->size() * 2);
        runFrames(kSettlingFrames);
    };
    answerStep("hinted", key::f2);
    answerStep("winnable", key::f1);
    Menu& gameMenu = *menuBar().leftMenus[0];
    tap(centre(gameMenu.box));
    runFrames(kSettlingFrames);
    written = written && writeFrame(folder, "menu");
    Point newEntry = centre(gameMenu.children[0]->box);
    Point gameTitle = centre(gameMenu.box);
    // The Help menu, drawn open, and its second entry's panel; Escape closes it again.
    Menu& helpMenu = *menuBar().rightMenus[0];
    tap(centre(helpMenu.box));
    runFrames(kSettlingFrames);
    written = written && writeFrame(folder, "help menu");
    std::string places = menuPlacesJson();
    tap(centre(helpMenu.children[1]->box));
    runFrames(kSettlingFrames);
    written = written && writeFrame(folder, "help panel");
    press(key::escape);
    runFrames(kSettlingFrames);
    std::ofstream file(folder + "/steps.json", std::ios::trunc);
    file << stepsJson(steps, gameTitle, newEntry, moves, advice.lastMessage(), places);
    return written && static_cast<bool>(file.flush()) && settingsRecord().state == AppState::playing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: korvalis-web-reference REGISTRY-FILE OUTPUT-FOLDER (KORVALIS_ROOT: an empty folder)\n");
        return 2;
    }
    setSplashVersionLine(kPageVersionLine);
    headless::standForPage(true);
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
