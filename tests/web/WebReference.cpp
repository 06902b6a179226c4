// The frames the page must show, made on the headless backend: the game started on a device
// root holding the page's registry file, the splash, the deal after a tap, a card picked up and
// put in a freecell, that move undone, redone, the game restarted, a hint and the answer to
// "Can I still win?" from the desktop's solver. It writes each frame (RGB 5-6-5, 153 600 bytes)
// and steps.json, where the page's test reads the taps and keys and the frames to wait for; the
// menu's "New" entry and the answer's text are there too.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/EntryRoutine.h"
#include "app/SolverAdvice.h"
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

// A step is a tap, a key (a virtual-key code) or neither, and the frame it leads to.
struct Step {
    std::string name;
    Point tap;
    bool tapped;
    int32_t key = 0;
};

// Keys a player presses, pressed and let go within a frame's wait.
constexpr int32_t kUndoKey = 37;
constexpr int32_t kRestartKey = 38;
constexpr int32_t kRedoKey = 39;
constexpr int32_t kWinQuestionKey = 112;
constexpr int32_t kHintKey = 113;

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

std::string stepsJson(const std::vector<Step>& steps, Point gameMenu, Point newEntry, const std::string& answer) {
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
        out << ", \"key\": " << step.key << "}";
    }
    out << "], \"gameMenu\": [" << gameMenu.x << ", " << gameMenu.y << "], \"newEntry\": [" << newEntry.x << ", "
        << newEntry.y << "], \"answer\": \"" << answer << "\"}\n";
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
    const auto keyStep = [&](const std::string& name, int32_t key) {
        press(key);
        runFrames(kSettlingFrames);
        steps.push_back({name, Point(0, 0), false, key});
        written = written && writeFrame(folder, name);
    };
    keyStep("undone", kUndoKey);
    keyStep("redone", kRedoKey);
    keyStep("restarted", kRestartKey);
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
        steps.push_back({name, Point(0, 0), false, key});
        written = written && shown &&
                  writePixels(folder, name, reinterpret_cast<const char*>(shown->data()), shown->size() * 2);
        runFrames(kSettlingFrames);
    };
    answerStep("hinted", kHintKey);
    answerStep("winnable", kWinQuestionKey);
    Menu& gameMenu = *menuBar().leftMenus[0];
    tap(centre(gameMenu.box));
    Point newEntry = centre(gameMenu.children[0]->box);
    std::ofstream file(folder + "/steps.json", std::ios::trunc);
    file << stepsJson(steps, centre(gameMenu.box), newEntry, advice.lastMessage());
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
