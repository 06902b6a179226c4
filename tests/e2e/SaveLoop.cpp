// The game saving again and again, for the test that kills it inside its saves. Started on the
// device root that KORVALIS_ROOT names, on the headless backend, it plays the part of a player
// who finishes game after game: step by step it sets the statistics and the game lists to those
// of a known series and saves them with the game's own save, printing "saving N" before step N
// is saved and "saved N" once it is on the disk, the game in progress of the step last. Given "until N" it stops after step N. Given
// "killed-at N" it is killed at the N-th step of a save the file layer takes from its start,
// the start's own save included; it stops after a few saves when that never comes. Given
// "check" it only starts, as the next start after a kill would, and prints what it found: the
// step each saved file holds (-1 when it holds none of the series), the messages shown, and the
// copies kept aside.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "board/BoardView.h"
#include "panels/Splash.h"
#include "persist/GameData.h"
#include "persist/GameInProgressFile.h"
#include "rules/GameLists.h"
#include "persist/SettingsRecord.h"
#include "platform/headless/Headless.h"
#include "solver/ThreadSearch.h"
#include "tests/support/SaveFaults.h"
#include "ui/MenuBar.h"

namespace {

// The board view, counting the messages it shows: a recovery at start-up shows one.
class WatchedView : public BoardView {
public:
    void showMessage(const char* text, const char* title, BoardSound sound, int32_t timeOutMilliseconds) override {
        ++shown;
        BoardView::showMessage(text, title, sound, timeOutMilliseconds);
    }
    int shown = 0;
};

// Step k of the series. The won list holds k itself, the smallest of its numbers, so the file
// says which step it holds; the lists' lengths change from step to step, and so the file's size.
struct Step {
    int32_t gamesPlayed, gamesWon, currentStreak, longestStreak, gameNumber;
    std::vector<int32_t> won, lost;
};

constexpr int32_t kCardTheme = 3;  // not the baseline's, so a baseline written in recovery is no step

// The series runs from step 1 to the most games the stored count keeps as it is, then starts
// again: past it the next start would set the count to 0, and no step would be recognised.
constexpr int32_t kLastStep = 998;

int32_t stepAfter(int32_t k) {
    return k >= 1 && k < kLastStep ? k + 1 : 1;
}

// A kill asked for comes within the first few saves; a loop that outlives them was never killed.
constexpr int kMostSavesBeforeTheKill = 20;

Step step(int32_t k) {
    Step s{k, k / 2, k % 7, k % 7 + k / 10, k * 7919 % 1000000, {k}, {}};
    for (int32_t j = 0; j < k % 97; ++j) {
        s.won.push_back(999999 - j);
    }
    for (int32_t j = 0; j < k % 61; ++j) {
        s.lost.push_back(500000 + 7 * j);
    }
    std::sort(s.won.begin(), s.won.end());
    return s;
}

void applyStep(SettingsRecord& settings, int32_t k) {
    Step s = step(k);
    settings.wonList.setSize(0);
    settings.lostList.setSize(0);
    for (int32_t number : s.won) {
        settings.gameNumber = number;
        addWonGame(settings);
    }
    for (int32_t number : s.lost) {
        addLostGame(settings, number);
    }
    settings.gamesPlayed = s.gamesPlayed;
    settings.gamesWon = s.gamesWon;
    settings.currentStreak = s.currentStreak;
    settings.longestStreak = s.longestStreak;
    settings.gameNumber = s.gameNumber;
    settings.cardTheme = kCardTheme;
}

// The step whose registry values the record holds, or -1.
int32_t registryStep(const SettingsRecord& settings) {
    if (settings.gamesPlayed < 1 || settings.gamesPlayed > kLastStep) {
        return -1;
    }
    Step s = step(settings.gamesPlayed);
    bool same = settings.gamesWon == s.gamesWon && settings.currentStreak == s.currentStreak &&
                settings.longestStreak == s.longestStreak && settings.gameNumber == s.gameNumber &&
                settings.cardTheme == kCardTheme;
    return same ? settings.gamesPlayed : -1;
}

// The step whose lists the record holds, or -1.
int32_t listsStep(const SettingsRecord& settings) {
    if (settings.wonList.iSize == 0) {
        return -1;
    }
    std::vector<int32_t> won(settings.wonList.iData, settings.wonList.iData + settings.wonList.iSize);
    std::vector<int32_t> lost;
    for (int32_t k = 0; k < settings.lostList.iSize; ++k) {
        lost.push_back(lostGameNumber(settings.lostList.iData[k]));
    }
    std::sort(lost.begin(), lost.end());
    if (won.front() < 1 || won.front() > kLastStep) {
        return -1;
    }
    Step s = step(won.front());
    return s.won == won && s.lost == lost ? won.front() : -1;
}

// The game in progress of step k: its number is k, and its history grows and shrinks, so the
// file's size changes from step to step.
GameInProgress inProgressStep(int32_t k) {
    GameInProgress game{k, true, {}, 0, {}};
    for (int32_t j = 0; j < k % 53; ++j) {
        game.moves.push_back(j % 2 == 0 ? PileMove{'1', 'a'} : PileMove{'a', '2'});
    }
    game.undone = std::min<int32_t>(k % 3, static_cast<int32_t>(game.moves.size()));
    return game;
}

// The step whose game in progress the file holds, or -1.
int32_t inProgressFileStep() {
    GameInProgress game;
    if (loadGameInProgress(game) != StoredGame::found || !(game == inProgressStep(game.gameNumber))) {
        return -1;
    }
    return game.gameNumber;
}

// The files a save writes, each with the step it holds; the check names them in this order.
struct SavedFile {
    const char* name;
    int32_t (*heldStep)(const SettingsRecord&);
};

const SavedFile kSavedFiles[] = {{"registry", registryStep},
                                {"won-games", listsStep},
                                {"in-progress", [](const SettingsRecord&) { return inProgressFileStep(); }}};

int keptAsideCopies() {
    int copies = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::getenv("KORVALIS_ROOT"))) {
        copies += entry.path().extension() == ".bad" ? 1 : 0;
    }
    return copies;
}

// One whole line a write, so a line is on the pipe whole or not at all when the process dies.
void say(const std::string& line) {
    std::string whole = line + "\n";
    if (write(STDOUT_FILENO, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size())) {
        std::exit(3);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("KORVALIS_ROOT") == nullptr) {
        std::fprintf(stderr, "usage: KORVALIS_ROOT=<device root> save_loop [check | until N | killed-at N]\n");
        return 2;
    }
    bool check = argc > 1 && std::strcmp(argv[1], "check") == 0;
    int32_t last = argc > 2 && std::strcmp(argv[1], "until") == 0 ? std::atoi(argv[2]) : -1;
    bool killed = argc > 2 && std::strcmp(argv[1], "killed-at") == 0;
    if (killed) {
        setKilledAtSaveStep(std::atoi(argv[2]));
    }
    auto view = std::make_unique<WatchedView>();
    WatchedView& watched = *view;
    GameContext context(std::move(view), std::make_unique<MenuBar>(), drawSplash, std::make_unique<ThreadSearch>());
    if (!openProgram() || !beginMainLoop()) {
        return 1;
    }
    SettingsRecord& settings = settingsRecord();
    if (check) {
        std::string found;
        for (const SavedFile& file : kSavedFiles) {
            found += std::string(file.name) + " " + std::to_string(file.heldStep(settings)) + " ";
        }
        int messages = watched.shown + static_cast<int>(headless::messageBoxes().size());
        say(found + "messages " + std::to_string(messages) + " kept-aside " + std::to_string(keptAsideCopies()));
        return 0;
    }
    for (int32_t k = stepAfter(settings.gamesPlayed), saves = 1;; k = stepAfter(k), ++saves) {
        say("saving " + std::to_string(k));
        applyStep(settings, k);
        saveGameData(settings);
        GameInProgress game = inProgressStep(k);
        saveGameInProgress(&game);
        say("saved " + std::to_string(k));
        if (k == last || (killed && saves == kMostSavesBeforeTheKill)) {
            return 0;
        }
    }
}
