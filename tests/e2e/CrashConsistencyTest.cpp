// A game killed at random moments while it saves leaves each of its three files, the won-games
// file, the registry file and the game in progress, as it was before the save or as the save made it, never torn; the
// next start reads both without a recovery message.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TestDeviceRoot.h"

namespace {

constexpr int kKills = 200;
constexpr unsigned kSeed = 20240611;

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

    void kill() { ::kill(pid_, SIGKILL); }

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

// What a start found: the step each file holds, the messages shown and the copies kept aside.
struct Found {
    int registry = -1;
    int wonGames = -1;
    int messages = -1;
    int keptAside = -1;
    int inProgress = -1;
};

Found startAgain(const TestDeviceRoot& root) {
    SaveLoop check(root, {"check"});
    std::istringstream words(check.line());
    std::string name;
    Found found;
    words >> name >> found.registry >> name >> found.wonGames >> name >> found.messages >> name >> found.keptAside >> name >> found.inProgress;
    EXPECT_EQ(check.end(), 0);
    return found;
}

bool isOneOf(int step, std::initializer_list<int> steps) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

TEST(CrashConsistency, AKilledSaveLeavesTheOldOrTheNewFilesAndTheNextStartReadsThem) {
    const char* asked = std::getenv("KORVALIS_CRASH_SEED");
    unsigned seed = asked != nullptr ? static_cast<unsigned>(std::stoul(asked)) : kSeed;
    std::printf("random delays from seed %u (KORVALIS_CRASH_SEED=%u repeats them)\n", seed, seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 10000);

    TestDeviceRoot root;
    {
        SaveLoop first(root, {"until", "1"});
        while (!first.line().empty()) {
        }
        ASSERT_EQ(first.end(), 0);
    }
    Found found = startAgain(root);
    ASSERT_EQ(found.registry, 1);
    ASSERT_EQ(found.wonGames, 1);
    ASSERT_EQ(found.inProgress, 1);

    int killedWhileSaving = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int registryBefore = found.registry;
        int wonGamesBefore = found.wonGames;
        int inProgressBefore = found.inProgress;
        // The kill comes at a random moment of the loop of saves, however long the start took.
        SaveLoop loop(root, {});
        ASSERT_EQ(loop.line(), "ready");
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        loop.kill();
        int saved = -1;
        for (std::string line = loop.line(); !line.empty(); line = loop.line()) {
            saved = std::stoi(line.substr(line.find(' ') + 1));
        }
        ASSERT_EQ(loop.end(), 128 + SIGKILL) << "the save loop ended before it was killed";
        killedWhileSaving += saved >= 0 ? 1 : 0;

        // The step being saved when the kill came is the one after the last told, or, before
        // any was told, the one after the step the registry held, which the loop began from.
        int next = (saved >= 0 ? saved : registryBefore) + 1;
        found = startAgain(root);
        SCOPED_TRACE("kill " + std::to_string(kill) + ", last step saved " + std::to_string(saved));
        ASSERT_EQ(found.messages, 0);
        ASSERT_EQ(found.keptAside, 0);
        if (saved >= 0) {
            ASSERT_TRUE(isOneOf(found.registry, {saved, next})) << found.registry;
            ASSERT_TRUE(isOneOf(found.wonGames, {saved, next})) << found.wonGames;
            // The game in progress of a step is saved after the step is told; before that of
            // the loop's first step the file holds what it held when the loop began.
            int previous = saved == registryBefore + 1 ? inProgressBefore : saved - 1;
            ASSERT_TRUE(isOneOf(found.inProgress, {previous, saved})) << found.inProgress;
        } else {
            ASSERT_TRUE(isOneOf(found.registry, {registryBefore, next})) << found.registry;
            ASSERT_TRUE(isOneOf(found.wonGames, {wonGamesBefore, next})) << found.wonGames;
            ASSERT_EQ(found.inProgress, inProgressBefore);
        }
    }
    std::printf("%d kills, %d of them after a save was done, the last step %d\n", kKills, killedWhileSaving,
                found.registry);
    EXPECT_GT(killedWhileSaving, kKills / 2);
}

}  // namespace
