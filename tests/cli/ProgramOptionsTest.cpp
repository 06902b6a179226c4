/*
 * Runs the game, the command-line player and the installer as child processes and checks how they
 * answer --help, --version and wrong arguments. runProgram collects exit code, standard output and
 * standard error separately, because the tests require an answer on one stream and silence on the
 * other. The fixture names a device root that does not exist and fails a test if a run has created
 * it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// -1 stays in place of an exit code when the command did not exit normally.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that is empty or cannot be opened gives an empty string.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program on a device root that does not exist, with no display, and takes its two
// streams apart. The time limit only ends a program that hangs; a busy machine stays far below it.
ProgramRun runProgram(const std::string& program, const std::string& arguments, const fs::path& root) {
    fs::path err = fs::temp_directory_path() / ("korvalis-options-err-" + std::to_string(::getpid()));
    // popen returns only one stream, so standard error goes to a file. Input comes from /dev/null,
    // so a program that reads it meets the end at once instead of waiting.
    std::string command = "env -u DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy KORVALIS_ROOT='" +
                          root.string() + "' timeout 300 '" + program + "' " + arguments + " 2>'" + err.string() +
                          "' </dev/null";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        run.out.append(buffer, got);
    }
    int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read only after pclose has waited for the program, when its messages are complete.
    run.err = contents(err);
    fs::remove(err);
    return run;
}

struct Program {
    const char* name;
    const char* path;
};

// The name is what the program must call itself in its usage, version and error lines; the path
// comes from the build.
const Program kGame{"korvalis", KORVALIS_GAME};
const Program kCli{"korvalis-cli", KORVALIS_CLI};
const Program kInstaller{"korvalis-install", KORVALIS_INSTALLER};

class ProgramOptions : public testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("korvalis-options-root-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(root); }
    // Nothing that only answers its command line lays out or touches a device root.
    void TearDown() override {
        // Checked before the removal, which would hide a folder that a program had made.
        EXPECT_FALSE(fs::exists(root));
        fs::remove_all(root);
    }
};

// The usage, as --help prints it.
std::string usageOf(const Program& program, const fs::path& root) {
    return runProgram(program.path, "--help", root).out;
}

TEST_F(ProgramOptions, HelpAndVersionAnswerOnStandardOutputWhereverTheyStand) {
    struct Case {
        const Program& program;
        const char* arguments;
        bool version;
    };
    // A request for help or the version wins over mistakes beside it: "deal x --version" prints
    // the version and exits with 0, although "deal x" alone is an error.
    for (const Case& c : {Case{kGame, "--help", false}, Case{kGame, "--version", true},
                          Case{kGame, "--scale 3 --help", false}, Case{kGame, "--version --bogus", true},
                          Case{kCli, "--help", false}, Case{kCli, "--version", true},
                          Case{kCli, "play 1 --help", false}, Case{kCli, "deal x --version", true},
                          Case{kInstaller, "--help", false}, Case{kInstaller, "--version", true},
                          Case{kInstaller, "again --help", false}}) {
        ProgramRun run = runProgram(c.program.path, c.arguments, root);
        std::string what = std::string(c.program.name) + " " + c.arguments;
        EXPECT_EQ(run.exitCode, 0) << what;
        EXPECT_EQ(run.err, "") << what;
        if (c.version) {
            EXPECT_EQ(run.out, std::string(c.program.name) + " " KORVALIS_VERSION "\n") << what;
        } else {
            EXPECT_EQ(run.out.rfind(std::string("usage: ") + c.program.name, 0), 0u) << what << "\n" << run.out;
            EXPECT_NE(run.out.find(std::string(c.program.name) + " --help | --version\n"), std::string::npos) << what;
        }
    }
}

TEST_F(ProgramOptions, AWrongArgumentIsNamedBeforeTheUsageOnStandardErrorWithExitCodeTwo) {
    struct Case {
        const Program& program;
        const char* arguments;
        const char* problem;
    };
    for (const Case& c : {Case{kGame, "--bogus", "unknown option \"--bogus\""},
                          Case{kGame, "-h", "unknown option \"-h\""},
                          Case{kGame, "--scale 2 extra", "unexpected argument \"extra\""},
                          Case{kCli, "--bogus", "unknown option \"--bogus\""},
                          Case{kCli, "play 1 --bogus", "unknown option \"--bogus\""},
                          Case{kCli, "deal 1 2", "unexpected argument \"2\""},
                          Case{kInstaller, "--bogus", "unknown option \"--bogus\""},
                          Case{kInstaller, "again", "unexpected argument \"again\""}}) {
        ProgramRun run = runProgram(c.program.path, c.arguments, root);
        std::string what = std::string(c.program.name) + " " + c.arguments;
        EXPECT_EQ(run.exitCode, 2) << what;
        EXPECT_EQ(run.out, "") << what;
        // After the line that names the problem comes exactly the text of --help, fetched by a
        // second run, so a change to the usage needs no change here.
        EXPECT_EQ(run.err, std::string(c.program.name) + ": " + c.problem + "\n" + usageOf(c.program, root)) << what;
    }
}

}  // namespace
