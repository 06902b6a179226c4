/*
 * Deals a numbered game and prints its columns, plays moves read from standard input, or prints a
 * winning line from the solver. The arguments are checked in full before the game is started, and
 * the commands then work on the board that start has set up, so it has to come first. Results go
 * to standard output and complaints to standard error, and the exit code tells a script how the
 * command ended.
 */
#include <atomic>
#include <cstdio>
#include <iostream>
#include <string>

#include "rules/GameBoard.h"
#include "solver/Solve.h"
#include "tools/cli/CliPlayer.h"
#include "tools/options/StandardOptions.h"

namespace {

// The codes belong to separate commands, so 1 means a refused move from play and an unwinnable
// game from solve.
constexpr int kRefused = 1;
constexpr int kBadInput = 2;
constexpr int kNoSolution = 1;
constexpr int kBoundReached = 3;

const char* const kUsage =
    "usage: korvalis-cli deal N\n"
    "       korvalis-cli play [--no-autoplay] N < moves\n"
    "       korvalis-cli solve [--autoplay] N\n"
    "       korvalis-cli --help | --version\n"
    "N is a game number from 0 to 999999. A move names two piles: columns 1 to 8, freecells a to d,\n"
    "h for the homecells (3a, a5, 3h, ah, 35). solve prints a winning line, one move a line, for play\n"
    "without autoplay, or with --autoplay for play with it; it ends with 0 when the game is won, 1 when\n"
    "it cannot be, 3 when the search reached its bound.\n"
    "In the game the same keys name the piles: the first as a tap on that pile, the second on where\n"
    "the card goes. F1 asks \"Can I still win?\"; F2 selects the card a hint moves, and again makes\n"
    "the move.\n";

int usage(const std::string& problem) {
    return reportUsageError("korvalis-cli", problem, kUsage);
}

bool isOption(const std::string& argument) {
    // Searching backwards from position 0 can match only at the start. A single dash is no option:
    // "-5" goes on to be judged as a game number.
    return argument.rfind("--", 0) == 0;
}

// A winning line from the deal, one move a line.
int solve(int32_t gameNumber, bool autoplay) {
    // Stays false for the whole search, as nothing in this function sets it.
    std::atomic<bool> never{false};
    Answer answer = solvePosition(positionOf(gameBoard()), autoplay, SearchBounds{}, never);
    if (answer.verdict == Verdict::solved) {
        for (const PileMove& move : answer.moves) {
            std::printf("%s\n", move.text().c_str());
        }
        return 0;
    }
    if (answer.verdict == Verdict::lost) {
        std::fprintf(stderr, "korvalis-cli: game %d cannot be won\n", gameNumber);
        return kNoSolution;
    }
    // Any other verdict proves nothing about the game: a winning line may still exist.
    std::fprintf(stderr, "korvalis-cli: no way to win game %d found within the search's bound\n", gameNumber);
    return kBoundReached;
}

std::string trimmed(const std::string& line) {
    // The '\r' matters for input with CRLF line ends, since getline removes only the '\n'. For "
    // 3a \r" first is 2 and the last kept character is at 3, so 3 - 2 + 1 = 2 characters remain:
    // "3a".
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
    // Skipped lines are counted too, so the number in a complaint is the line's place in the
    // input.
    for (int number = 1; std::getline(std::cin, line); ++number) {
        std::string text = trimmed(line);
        if (text.empty() || text[0] == '#') {
            continue;
        }
        cli::Pile source;
        cli::Pile destination;
        std::string wrong = cli::parseMove(text, source, destination);
        // A line that can't be read ends the run at once, without the closing summary. Moves
        // before it have been played and printed.
        if (!wrong.empty()) {
            std::string message = "line " + std::to_string(number) + ": " + cli::quoted(text) + ": " + wrong;
            std::fprintf(stderr, "korvalis-cli: %s\n", message.c_str());
            return kBadInput;
        }
        // A refused move doesn't stop the run: its outcome is printed, later moves are still
        // tried, and the exit code becomes 1.
        std::string outcome = cli::playMove(source, destination);
        allTaken = allTaken && outcome == "ok";
        std::printf("%s %s\n", text.c_str(), outcome.c_str());
    }
    std::printf("%s, %d moves in the history\n", cli::isWon() ? "won" : "not won", cli::movesInHistory());
    // Depends on the moves alone: a game left unfinished still gives 0 if each move was taken.
    return allTaken ? 0 : kRefused;
}

// The command, then the game number and the options in any order. Empty when they are well
// formed, otherwise what is wrong with them.
std::string parseArguments(int argc, char** argv, int32_t& gameNumber, bool& autoplay) {
    // The caller must have made sure that argv[1] exists. autoplay arrives holding the command's
    // default and changes only when an option asks for it.
    std::string command = argv[1];
    if (isOption(command)) {
        return "unknown option " + cli::quoted(command);
    }
    if (command != "deal" && command != "play" && command != "solve") {
        return "unknown command " + cli::quoted(command);
    }
    const char* number = nullptr;
    for (int k = 2; k < argc; ++k) {
        std::string argument = argv[k];
        // Each switch belongs to one command, so "solve --no-autoplay 5" falls through to the
        // unknown option message.
        if (command == "play" && argument == "--no-autoplay") {
            autoplay = false;
        } else if (command == "solve" && argument == "--autoplay") {
            autoplay = true;
        } else if (isOption(argument)) {
            return "unknown option " + cli::quoted(argument);
        } else if (number != nullptr) {
            // A second plain argument is refused: "play 12 34" complains about 34.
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
    // Has to come before parseArguments, which refuses a command starting with two dashes.
    if (std::string(argv[1]) == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    int32_t gameNumber = 0;
    std::string command = argv[1];
    // Play sends safe cards home unless told not to; a solution is for play without it unless asked.
    bool autoplay = command != "solve";
    std::string wrong = parseArguments(argc, argv, gameNumber, autoplay);
    if (!wrong.empty()) {
        return usage(wrong);
    }
    cli::startGame(gameNumber, autoplay);
    if (command == "deal") {
        std::fputs(cli::columnsText().c_str(), stdout);
        return 0;
    }
    return command == "solve" ? solve(gameNumber, autoplay) : play();
}
