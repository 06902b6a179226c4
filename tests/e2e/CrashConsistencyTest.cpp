// A game killed at any step of its saves leaves each file it saves, the won-games file, the
// registry file and the game in progress, as it was before the save or as the save made it, never torn; the next start
// reads them all without a recovery message. The kill comes at a step of the file layer drawn
// from a fixed seed, so every kill lands inside a save however busy the machine is.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TestDeviceRoot.h"

namespace {

constexpr int kKills = 200;
constexpr unsigned kSeed = 20240611;
// The file steps a kill is drawn from: the start's own save and a few more, a save taking about
// a dozen (the temporary file, the writes, the flush, the rename, the folder's flush, for each file).
constexpr int kMostSteps = 64;

// The files the save loop checks, by the names its check gives them.
const std::vector<std::string> kSavedFiles = {"registry", "won-games", "in-progress"};

// The save loop started on the root with the given arguments, its standard output on a pipe.
class SaveLoop {
public:
    SaveLoop(const TestDeviceRoot& root, std::vector<std::string> arguments) {
        int ends[2];
        if (pipe(ends) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(ends[1], STDOUT_FILENO);
            close(ends[0]);
            close(ends[1]);
            setenv("KORVALIS_ROOT", root.path.c_str(), 1);
            std::vector<char*> argv{const_cast<char*>(KORVALIS_SAVE_LOOP)};
            for (std::string& argument : arguments) {
                argv.push_back(argument.data());
            }
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(ends[1]);
        output_ = fdopen(ends[0], "r");
    }

    ~SaveLoop() {
        if (output_ != nullptr) {
            std::fclose(output_);
        }
    }

    SaveLoop(const SaveLoop&) = delete;
    SaveLoop& operator=(const SaveLoop&) = delete;

    // The next whole line it printed; empty at the end.
    std::string line() {
        char buffer[256];
        if (output_ == nullptr || std::fgets(buffer, sizeof buffer, output_) == nullptr) {
            return "";
        }
        std::string text(buffer);
        return text.empty() || text.back() != '\n' ? "" : text.substr(0, text.size() - 1);
    }

    // How it ended: its exit status, or 128 and the signal that ended it.
    int end() {
        int status = 0;
        if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_) {
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
};

// What a start found, by name: the step each saved file holds, the messages shown ("messages")
// and the copies kept aside ("kept-aside").
using Found = std::map<std::string, int>;

Found startAgain(const TestDeviceRoot& root) {
    SaveLoop check(root, {"check"});
    std::istringstream words(check.line());
    Found found;
    std::string name;
    int value = 0;
    while (words >> name >> value) {
        found[name] = value;
    }
    EXPECT_EQ(check.end(), 0);
    return found;
}

// The step a killed loop was saving and the last one it finished: -1 for none.
struct Told {
    int saving = -1;
    int saved = -1;
};

Told readAll(SaveLoop& loop) {
    Told told;
    for (std::string line = loop.line(); !line.empty(); line = loop.line()) {
        int step = std::stoi(line.substr(line.find(' ') + 1));
        (line.rfind("saving ", 0) == 0 ? told.saving : told.saved) = step;
    }
    return told;
}

TEST(CrashConsistency, AKilledSaveLeavesTheOldOrTheNewFilesAndTheNextStartReadsThem) {
    const char* asked = std::getenv("KORVALIS_CRASH_SEED");
    unsigned seed = asked != nullptr ? static_cast<unsigned>(std::stoul(asked)) : kSeed;
    std::printf("kill steps from seed %u (KORVALIS_CRASH_SEED=%u repeats them)\n", seed, seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> fileStep(1, kMostSteps);

    TestDeviceRoot root;
    {
        SaveLoop first(root, {"until", "1"});
        while (!first.line().empty()) {
        }
        ASSERT_EQ(first.end(), 0);
    }
    Found found = startAgain(root);
    for (const std::string& file : kSavedFiles) {
        ASSERT_EQ(found[file], 1) << file;
    }

    // How often each file was found as it was before the save in flight, and as the save made it.
    std::map<std::string, int> foundOld;
    std::map<std::string, int> foundNew;
    for (int kill = 0; kill < kKills; ++kill) {
        Found before = found;
        int step = fileStep(random);
        SaveLoop loop(root, {"killed-at", std::to_string(step)});
        Told told = readAll(loop);
        ASSERT_EQ(loop.end(), 128 + SIGKILL) << "the save loop was not killed at file step " << step;

        found = startAgain(root);
        SCOPED_TRACE("kill " + std::to_string(kill) + " at file step " + std::to_string(step) + ", saving " +
                     std::to_string(told.saving) + ", saved " + std::to_string(told.saved));
        ASSERT_EQ(found["messages"], 0);
        ASSERT_EQ(found["kept-aside"], 0);
        for (const std::string& file : kSavedFiles) {
            // Killed in the start's own save, a file holds what it held; later, the step before
            // the one in flight or that step.
            int old = told.saved >= 0 ? told.saved : before[file];
            int made = told.saving >= 0 ? told.saving : old;
            ASSERT_TRUE(found[file] == old || found[file] == made) << file << " holds " << found[file];
            foundOld[file] += found[file] == old && old != made ? 1 : 0;
            foundNew[file] += found[file] == made && old != made ? 1 : 0;
        }
    }
    // The kills came both before and after each file was replaced.
    for (const std::string& file : kSavedFiles) {
        std::printf("%s: %d kills found it as it was, %d as the save made it\n", file.c_str(), foundOld[file],
                    foundNew[file]);
        EXPECT_GT(foundOld[file], 0) << file;
        EXPECT_GT(foundNew[file], 0) << file;
    }
}

}  // namespace
