/*
 * Tests the command line player from outside: runPlayer starts it through the shell with
 * arguments, a move list and a device root, and the tests compare its exit code and printed text.
 * The first test also uses the engine inside this process, where Solver searches game 1 on the
 * shared game board and the moves it finds are handed to the player. Exit code 0 goes with
 * success, 1 with a play that had a refused move, 2 with bad input and 3 with a search that
 * reached its bound.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "rules/CardText.h"
#include "rules/GameBoard.h"
#include "rules/MoveRules.h"
#include "tools/cli/CliPlayer.h"

namespace {

namespace fs = std::filesystem;

struct PlayerRun {
    // Is -1 when the command did not end by a normal exit, which matches no code the tests expect.
    int exitCode;
    std::string output;  // standard output and standard error together
};

// A folder of its own that starts empty, removed at the end.
struct EmptyFolder {
    // The process id keeps test programs running side by side apart. Within one process the path
    // is the same each time, so only one EmptyFolder may be alive at once: a second would wipe the
    // first.
    fs::path path = fs::temp_directory_path() / ("korvalis-cli-" + std::to_string(::getpid()));
    EmptyFolder() {
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~EmptyFolder() { fs::remove_all(path); }
    bool empty() const { return fs::is_empty(path); }
};

// Runs the player with the given arguments and moves on standard input, on a device root
// that is an empty folder.
PlayerRun runPlayer(const std::string& arguments, const std::string& moves, const EmptyFolder& root) {
    // The moves file lies beside the root and not in it, or the root would no longer be empty when
    // a test checks it.
    fs::path input = root.path.parent_path() / ("korvalis-cli-moves-" + std::to_string(::getpid()));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the shell opens it.
    std::ofstream(input) << moves;
    // The paths are quoted to stay whole, while the arguments are left bare so that the shell
    // splits "play 1" into two words.
    std::string command = "KORVALIS_ROOT='" + root.path.string() + "' '" KORVALIS_CLI "' " + arguments + " < '" +
                          input.string() + "' 2>&1";
    PlayerRun run{-1, ""};
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    // Reads until the player closes its output, so it cannot block on a full pipe. Appending by
    // length keeps any zero bytes.
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        run.output.append(buffer, got);
    }
    int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fs::remove(input);
    return run;
}

// Gives the last line without its newline: "a\nb\n" gives "b". If no newline is found, npos + 1
// wraps to 0 and the whole text is kept.
std::string lastLine(const std::string& text) {
    std::string trimmed = text.substr(0, text.find_last_not_of('\n') + 1);
    return trimmed.substr(trimmed.rfind('\n') + 1);
}

// A small depth-first solver on the player's own engine: it tries moves home first, then
// onto cards, then into empty space, undoing what does not lead on, and skips boards it has
// seen. Moves are written in the player's notation.
class Solver {
public:
    // On success the moves hold the whole winning line and the board is left won. On failure both
    // are back as they were on entry, which the caller's loop relies on. The budget is shared by
    // the whole search and counts calls, not depth.
    bool solve(std::vector<std::string>& moves, int& budget) {
        if (cli::isWon()) {
            return true;
        }
        // A position is marked on entry and never unmarked, which stops both circular moves and a
        // second search of a position that failed. Once the budget is spent the key is not even
        // built.
        if (--budget < 0 || !seen_.insert(boardKey()).second) {
            return false;
        }
        for (const std::string& move : candidates()) {
            // One move can add several entries to the history, because autoplay may send cards
            // home after it. In game 1, 4a makes three entries, so taking it back needs undoing
            // down to this mark and not a single undo.
            int32_t before = game_.currentMove;
            cli::Pile source;
            cli::Pile destination;
            cli::parseMove(move, source, destination);
            // Candidates are only partly checked beforehand; the engine refuses the rest, and
            // those are passed over.
            if (cli::playMove(source, destination) != "ok") {
                continue;
            }
            moves.push_back(move);
            if (solve(moves, budget)) {
                return true;
            }
            moves.pop_back();
            while (game_.currentMove > before) {
                game_.undoMove();
            }
        }
        return false;
    }

private:
    // The same board that cli::startGame deals and cli::playMove changes, so a game must be
    // started before solving.
    GameBoard& game_ = gameBoard();
    std::set<std::string> seen_;

    static std::string pile(const GVector<Card*>& cards) {
        std::string text;
        for (int32_t k = 0; k < cards.iSize; ++k) {
            text += cardText(*cards.iData[k]);
        }
        return text;
    }

    // Columns and freecells in any order are the same position.
    std::string boardKey() {
        // The homecells are left out of the key because they follow from it: whatever is in no
        // column and no freecell has gone home. Order inside a column matters, so only whole
        // columns are sorted.
        std::vector<std::string> parts;
        for (int32_t c = 0; c < kColumns; ++c) {
            parts.push_back(pile(game_.columns[c]));
        }
        std::sort(parts.begin(), parts.end());
        std::vector<std::string> cells;
        for (int32_t f = 0; f < kFreecells; ++f) {
            cells.push_back(game_.freecells[f] == nullptr ? "" : cardText(*game_.freecells[f]));
        }
        std::sort(cells.begin(), cells.end());
        std::string key;
        for (const std::string& part : parts) {
            key += part + "|";
        }
        for (const std::string& cell : cells) {
            key += cell + ",";
        }
        return key;
    }

    // A run too long for the room would bring up the board's refusal message: left out.
    bool roomFor(int32_t from, int32_t to) {
        // An illegal run is ruled out first, since its count is no length to compare. A run of 2
        // with room for 1 is left out on an occupied column, while an empty column is let through
        // whatever the length.
        int32_t run = runCount(game_, from, to);
        return run != kIllegalRun && (run <= moveCapacity(game_, to) || game_.columns[to].iSize == 0);
    }

    std::vector<std::string> candidates() {
        std::vector<std::string> home, ontoCards, intoSpace;
        int32_t freeCell = -1;
        // Counting down makes the lowest empty freecell win; -1 means all are full. One is enough
        // to offer, as the freecells are interchangeable in boardKey.
        for (int32_t f = kFreecells - 1; f >= 0; --f) {
            freeCell = game_.freecells[f] == nullptr ? f : freeCell;
        }
        for (int32_t f = 0; f < kFreecells; ++f) {
            if (game_.freecells[f] != nullptr) {
                // Freecell 0 is written a, and columns are written from 1, hence the c + 1 and d +
                // 1 below.
                std::string cell(1, static_cast<char>('a' + f));
                home.push_back(cell + "h");
                for (int32_t c = 0; c < kColumns; ++c) {
                    (game_.columns[c].iSize == 0 ? intoSpace : ontoCards).push_back(cell + std::to_string(c + 1));
                }
            }
        }
        for (int32_t c = 0; c < kColumns; ++c) {
            if (game_.columns[c].iSize == 0) {
                continue;
            }
            std::string column = std::to_string(c + 1);
            home.push_back(column + "h");
            for (int32_t d = 0; d < kColumns; ++d) {
                if (d == c || !roomFor(c, d)) {
                    continue;
                }
                bool empty = game_.columns[d].iSize == 0;
                if (!empty) {
                    ontoCards.push_back(column + std::to_string(d + 1));
                } else if (game_.columns[c].iSize > 1) {
                    // A column's only card is not moved to another empty column, as that gives the
                    // same position again.
                    intoSpace.push_back(column + std::to_string(d + 1));
                }
            }
            if (freeCell >= 0) {
                intoSpace.push_back(column + static_cast<char>('a' + freeCell));
            }
        }
        // The order of joining is the order of trying, so moves into empty space come last.
        home.insert(home.end(), ontoCards.begin(), ontoCards.end());
        home.insert(home.end(), intoSpace.begin(), intoSpace.end());
        return home;
    }
};

std::string joined(const std::vector<std::string>& moves) {
    std::string text;
    for (const std::string& move : moves) {
        text += move + "\n";
    }
    return text;
}

TEST(Cli, AWinningMoveListIsPlayedToTheWinAndTheDeviceRootStaysEmpty) {
    // The list is replayed by plain play 1, where cards go home by themselves, so the search has
    // to run under the same behaviour or its moves could be refused there.
    cli::startGame(1, true);
    std::vector<std::string> moves;
    // Bounds the search, so that a failure ends the test with a message and does not run on.
    int budget = 200000;
    ASSERT_TRUE(Solver().solve(moves, budget)) << "no solution found for game 1";
    EmptyFolder root;
    // The remark and the blank line in front must be passed over by the player without a refusal.
    PlayerRun run = runPlayer("play 1", "# game 1\n\n" + joined(moves), root);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("refused"), std::string::npos) << run.output;
    // Searching backwards from position 0 tests only the start of the line, so "not won, " does
    // not pass.
    EXPECT_EQ(lastLine(run.output).rfind("won, ", 0), 0u) << run.output;
    EXPECT_TRUE(root.empty());
}

// The solution printed is replayed to the win by play, without autoplay and with it.
TEST(Cli, SolvePrintsALineThatPlayWins) {
    EmptyFolder root;
    struct Case {
        const char* solve;
        const char* play;
    };
    // By default solve works without autoplay and play works with it, so each pair names the
    // option on one side to make the two agree.
    for (Case c : {Case{"solve 1", "play --no-autoplay 1"}, Case{"solve --autoplay 1", "play 1"},
                   Case{"solve 617 --autoplay", "play 617"}}) {
        PlayerRun solved = runPlayer(c.solve, "", root);
        ASSERT_EQ(solved.exitCode, 0) << c.solve << "\n" << solved.output;
        // The output goes back in unchanged, so everything solve prints must be something play
        // accepts as input.
        PlayerRun played = runPlayer(c.play, solved.output, root);
        EXPECT_EQ(played.exitCode, 0) << c.solve << "\n" << played.output;
        EXPECT_EQ(played.output.find("refused"), std::string::npos) << c.solve << "\n" << played.output;
        EXPECT_EQ(lastLine(played.output).rfind("won, ", 0), 0u) << c.solve << "\n" << played.output;
    }
    EXPECT_TRUE(root.empty());
}

// A deal the search needs longer for than its bound allows.
TEST(Cli, SolveEndsWithThreeWhenTheBoundIsReached) {
    EmptyFolder root;
    PlayerRun run = runPlayer("solve 275627", "", root);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.output, "korvalis-cli: no way to win game 275627 found within the search's bound\n");
}

TEST(Cli, HelpListsTheCommandsAndTheGamesKeys) {
    EmptyFolder root;
    PlayerRun run = runPlayer("--help", "", root);
    EXPECT_EQ(run.exitCode, 0);
    for (const char* shown : {"korvalis-cli solve [--autoplay] N", "F1 asks \"Can I still win?\"", "F2"}) {
        EXPECT_NE(run.output.find(shown), std::string::npos) << shown << "\n" << run.output;
    }
}

TEST(Cli, DealPrintsTheColumnsBottomCardFirst) {
    EmptyFolder root;
    PlayerRun run = runPlayer("deal 1", "", root);
    EXPECT_EQ(run.exitCode, 0);
    // Four columns of seven cards and four of six make 52. The last card on each line is the one
    // free to move, as AD is in column 1.
    EXPECT_EQ(run.output,
              "2D JS TS 9D 3D 5C AD\nQH JC 7C 7S TH AC KH\n5H JH 6C 6S 4D 7D 6D\nKD 4C 4S 3H 8S 6H 8H\n"
              "2H KC QD QS KS 3S\n8C JD 2S 4H QC 2C\n5S 8D TD 9S 9C AS\n3C AH 9H 5D TC 7H\n");
    EXPECT_TRUE(root.empty());
}

TEST(Cli, BadArgumentsAreRefusedWithExitCodeTwo) {
    EmptyFolder root;
    // Covers missing, malformed and surplus arguments, a number out of range, and options given to
    // the wrong command: --no-autoplay belongs to play alone and --autoplay to solve alone.
    for (const char* arguments : {"", "deal", "deal x", "deal 1000000", "deal -1", "deal 12a", "shuffle 1",
                                  "deal 1 --no-autoplay", "deal --no-autoplay 1", "play 1 --fast", "play --fast 1",
                                  "play --no-autoplay", "play 1 2", "play --no-autoplay 1 2", "deal 1 1", "solve",
                                  "solve x", "solve 1 --no-autoplay", "play 1 --autoplay", "solve 1 2", "deal --autoplay 1"}) {
        PlayerRun run = runPlayer(arguments, "", root);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("usage: korvalis-cli"), std::string::npos) << arguments;
    }
    // A number of 1001 digits is quoted only up to 60 characters, the 1 and 59 sevens, with the
    // dots after the closing quote.
    PlayerRun run = runPlayer("deal 1" + std::string(1000, '7'), "", root);
    EXPECT_EQ(run.output.rfind("korvalis-cli: not a game number: \"1" + std::string(59, '7') + "\"...\nusage:", 0), 0u)
        << run.output;
    EXPECT_TRUE(root.empty());
}

TEST(Cli, ABadLineIsNamedAndEndsThePlay) {
    EmptyFolder root;
    const std::string kTwoPiles = "a move names two piles, such as 3a, a5, 3h, ah or 35";
    struct Case {
        // Held as a std::string because one case contains a zero byte, where a C string would end.
        std::string line;
        std::string message;
    };
    // A line that is not two bytes long gets the general message; a line of two bytes gets one
    // naming its first bad pile. "\x01" and "5" are separate literals because the 5 would
    // otherwise be read as part of the hex escape.
    for (const Case& c : {Case{"4x", "line 2: \"4x\": unknown pile 'x'"},
                          Case{"93", "line 2: \"93\": column 9 is out of range (columns are 1 to 8)"},
                          Case{"a0", "line 2: \"a0\": column 0 is out of range (columns are 1 to 8)"},
                          Case{"4ab", "line 2: \"4ab\": " + kTwoPiles},
                          // What is quoted is escaped, and cut after 60 bytes.
                          Case{std::string("4\0x", 3), "line 2: \"4\\x00x\": " + kTwoPiles},
                          Case{"\x01" "5", "line 2: \"\\x015\": unknown pile '\\x01'"},
                          Case{"\xC3\xA9", "line 2: \"\\xC3\\xA9\": unknown pile '\\xC3'"},
                          Case{"'4", "line 2: \"'4\": unknown pile '\\''"},
                          Case{"a\"\\", "line 2: \"a\\\"\\\\\": " + kTwoPiles},
                          Case{std::string(60, 'x'), "line 2: \"" + std::string(60, 'x') + "\": " + kTwoPiles},
                          Case{std::string(10 << 20, 'x'),
                               "line 2: \"" + std::string(60, 'x') + "\"...: " + kTwoPiles}}) {
        // The bad line stands between two good ones: 4a shows that play had begun, and the absence
        // of 4b from the output shows that it stopped.
        PlayerRun run = runPlayer("play 1", "4a\n" + c.line + "\n4b\n", root);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        // Checked before the texts are compared, so a 10 MiB line echoed in full would not flood
        // the failure report.
        ASSERT_LT(run.output.size(), 400u) << c.message;
        EXPECT_EQ(run.output, "4a ok\nkorvalis-cli: " + c.message + "\n");
    }
}

// Each of the rules' refusals in its own words, the one for room with its capacity and count.
TEST(Cli, ARefusedMoveSaysWhyAndThePlayGoesOn) {
    EmptyFolder root;
    struct Case {
        const char* arguments;
        const char* moves;
        const char* output;
    };
    // In the second case the six accepted moves fill all four freecells, leaving room for 1 card
    // while 5C 4H needs 2. Refused moves do not enter the history, hence 6. In the first case 4a
    // counts as 3, for 8H and the two aces.
    for (Case c : {// Game 1: columns 1 and 7 end in AD and AS, column 2 in KH and column 4 in 8H.
                   Case{"play 1", "4h\na1\n12\n4a\nbh\n4a\n7h\n",
                        "4h refused: no homecell takes 8H\n"
                        "a1 refused: freecell a is empty\n"
                        "12 refused: no card of column 1 goes on KH\n"
                        "4a ok\n"  // and both aces go home by themselves
                        "bh refused: freecell b is empty\n"
                        "4a refused: freecell a holds 8H\n"
                        "7h refused: no homecell takes 9C\n"
                        "not won, 3 moves in the history\n"},
                   // 6b 62 61 leave 5C 4H on column 1, which fits 6D on column 3, and 7c 8d fill
                   // the last freecells.
                   Case{"play --no-autoplay 1", "h1\n11\n1a\nab\na2\n6b\n62\n61\n7c\n8d\n13\n",
                        "h1 refused: cards never leave the homecells\n"
                        "11 refused: a column cannot move onto itself\n"
                        "1a ok\n"
                        "ab refused: cards do not move from one freecell to another\n"
                        "a2 refused: AD does not go on KH\n"
                        "6b ok\n62 ok\n61 ok\n7c ok\n8d ok\n"
                        "13 refused: There is only enough room to move 1 cards, and you need to move 2.\n"
                        "not won, 6 moves in the history\n"}}) {
        PlayerRun run = runPlayer(c.arguments, c.moves, root);
        EXPECT_EQ(run.exitCode, 1) << c.moves;
        EXPECT_EQ(run.output, c.output);
    }
    PlayerRun solved = runPlayer("solve 1", "", root);
    ASSERT_EQ(solved.exitCode, 0) << solved.output;
    // The extra move comes after the win. Its refusal alone turns the exit code into 1, although
    // the last line still reports the game as won.
    PlayerRun won = runPlayer("play --no-autoplay 1", solved.output + "ah\n", root);
    EXPECT_EQ(won.exitCode, 1);
    EXPECT_NE(won.output.find("\nah refused: the game is won already\nwon, "), std::string::npos) << won.output;
}

TEST(Cli, WithoutAutoplayOnlyTheMovesGivenAreMade) {
    EmptyFolder root;
    struct Case {
        const char* arguments;
        const char* output;
    };
    // The option works on either side of the game number. Without it the two aces follow 8H, which
    // makes 3 moves from the one given.
    for (Case c : {Case{"play 1 --no-autoplay", "4a ok\nnot won, 1 moves in the history\n"},
                   Case{"play --no-autoplay 1", "4a ok\nnot won, 1 moves in the history\n"},
                   Case{"play 1", "4a ok\nnot won, 3 moves in the history\n"}}) {
        EXPECT_EQ(runPlayer(c.arguments, "4a\n", root).output, c.output) << c.arguments;
    }
}

}  // namespace
