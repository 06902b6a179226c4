#include <cstdio>
#include <iostream>
#include <string>

#include "tools/cli/CliPlayer.h"
#include "tools/options/StandardOptions.h"

namespace {

constexpr int kRefused = 1;
constexpr int kBadInput = 2;

const char* const kUsage =
    "usage: korvalis-cli deal N\n"
    "       korvalis-cli play [--no-autoplay] N < moves\n"
    "       korvalis-cli --help | --version\n"
    "N is a game number from 0 to 999999.";

int usage(const std::string& problem) {
    return reportUsageError("korvalis-cli", problem, kUsage);
}

bool isOption(const std::string& argument) {
    return argument.rfind("--", 0) == 0;
}

std::string trimmed(const std::string& line) {
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// One move a line; blank lines and lines starting with '#' are skipped.
int play() {
    bool allTaken = true;
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        std::string text = trimmed(line);
        if (text.empty() || text[0] == '#') {
            continue;
        }
        cli::Pile source;
        cli::Pile destination;
        std::string wrong = cli::parseMove(text, source, destination);
        if (!wrong.empty()) {
            std::string message = "line " + std::to_string(number) + ": " + cli::quoted(text) + ": " + wrong;
            std::fprintf(stderr, "korvalis-cli: %s\n", message.c_str());
            return kBadInput;
        }
        std::string outcome = cli::playMove(source, destination);
        allTaken = allTaken && outcome == "ok";
        std::printf("%s %s\n", text.c_str(), outcome.c_str());
    }
    std::printf("%s, %d moves in the history\n", cli::isWon() ? "won" : "not won", cli::movesInHistory());
    return allTaken ? 0 : kRefused;
}

// The command, then the game number and the options in any order. Empty when they are well
// formed, otherwise what is wrong with them.
std::string parseArguments(int argc, char** argv, int32_t& gameNumber, bool& autoplay) {
    std::string command = argv[1];
    if (isOption(command)) {
        return "unknown option " + cli::quoted(command);
    }
    if (command != "deal" && command != "play") {
        return "unknown command " + cli::quoted(command);
    }
    const char* number = nullptr;
    for (int k = 2; k < argc; ++k) {
        std::string argument = argv[k];
        if (command == "play" && argument == "--no-autoplay") {
            autoplay = false;
        } else if (isOption(argument)) {
            return "unknown option " + cli::quoted(argument);
        } else if (number != nullptr) {
            return "unexpected argument " + cli::quoted(argument);
        } else {
            number = argv[k];
        }
    }
    if (number == nullptr) {
        return "a game number is needed";
    }
    return cli::parseGameNumber(number, gameNumber) ? "" : "not a game number: " + cli::quoted(number);
}

}  // namespace

int main(int argc, char** argv) {
    if (answerStandardOption(argc, argv, "korvalis-cli", kUsage)) {
        return 0;
    }
    if (argc < 2) {
        return usage("a command and a game number are needed");
    }
    int32_t gameNumber = 0;
    bool autoplay = true;
    std::string wrong = parseArguments(argc, argv, gameNumber, autoplay);
    if (!wrong.empty()) {
        return usage(wrong);
    }
    cli::startGame(gameNumber, autoplay);
    if (std::string(argv[1]) == "deal") {
        std::fputs(cli::columnsText().c_str(), stdout);
        return 0;
    }
    return play();
}
