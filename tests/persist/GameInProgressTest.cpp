/*
 * Pins down the text form of a saved game and the file that holds it. The text tests compare
 * gameInProgressText with literal texts, feed the result to readGameInProgressText, and then hand
 * that reader damaged texts it must refuse without touching its output. The GameInProgressFile
 * tests go through saveGameInProgress and loadGameInProgress on a test device, where a load
 * answers none, found or damaged. One sample game, written(), and its text, kWritten, serve both
 * groups, so a change of format has to be made in both together.
 */
#include "persist/GameInProgressFile.h"

#include <gtest/gtest.h>

#include <string>

#include "persist/RegistryRecord.h"
#include "persist/RegistrySettings.h"
#include "platform/InstallFolder.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

// Relative to the test device's root. It matches the install folder that SetUp reads from the
// registry, so the two must agree.
const char* const kFile = "Program Files/Tarnwick Software/Korvalis/GameInProgress.txt";

// The aces line counts from one while the record counts from zero: written() holds {2, 0} and the
// text says "3 1". A move is two characters, from and to, on a line of its own.
const char* const kWritten =
    "Korvalis Freecell: the game in progress\n"
    "game 617\n"
    "moved yes\n"
    "undone 2\n"
    "aces 3 1\n"
    "moves\n"
    "3a\n"
    "a5\n"
    "3h\n"
    "35\n";

// The games played are left out, so they keep their default and no "played" line appears in
// kWritten.
GameInProgress written() {
    return GameInProgress{617, true, {{'3', 'a'}, {'a', '5'}, {'3', 'h'}, {'3', '5'}}, 2, {2, 0}};
}

TEST(GameInProgressText, IsWrittenForAPersonAndReadBack) {
    EXPECT_EQ(gameInProgressText(written()), kWritten);
    GameInProgress read;
    ASSERT_TRUE(readGameInProgressText(kWritten, read));
    EXPECT_EQ(read, written());

    // 999999 is the highest game number the reader takes; 1000000 is among the refused texts
    // below. The record read into still holds game 617, so this also checks that the earlier
    // moves, undo count and aces are cleared.
    GameInProgress fresh{999999, true, {}, 0, {}};
    ASSERT_TRUE(readGameInProgressText(gameInProgressText(fresh), read));
    EXPECT_EQ(read, fresh);
}

// Another system's line ends, an editor's byte-order mark and blank lines at the end.
TEST(GameInProgressText, AcceptsWhatAnotherSystemOrAnEditorAdds) {
    std::string crlf = kWritten;
    // The insert pushes the newline one place on, so the search resumes at + 2. In "a\nb" the
    // newline is found at 1, moves to 2, and the next search starts at 3; starting at + 1 would
    // find the same newline for ever.
    for (size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2)) {
        crlf.insert(at, "\r");
    }
    // The mark is accepted at the very start and blank lines at the very end, alone and together.
    // The refused texts below hold the same additions in the middle.
    const std::string texts[] = {crlf, "\xEF\xBB\xBF" + std::string(kWritten), std::string(kWritten) + "\n",
                                 std::string(kWritten) + "\r\n\r\n\n", "\xEF\xBB\xBF" + crlf + "\r\n"};
    for (const std::string& text : texts) {
        GameInProgress read;
        ASSERT_TRUE(readGameInProgressText(text, read)) << text;
        EXPECT_EQ(read, written());
    }
}

// The count of games played is written when known, and a file without it, as an older version
// wrote, is read.
TEST(GameInProgressText, KeepsTheCountOfGamesPlayedWhenItIsKnown) {
    GameInProgress counted = written();
    counted.gamesPlayed = 17;
    std::string text = gameInProgressText(counted);
    // The place of the line matters as well as its number: it stands between the aces and the
    // moves heading.
    EXPECT_NE(text.find("aces 3 1\nplayed 17\nmoves\n"), std::string::npos) << text;
    GameInProgress read;
    ASSERT_TRUE(readGameInProgressText(text, read));
    EXPECT_EQ(read, counted);
    // The record still holds the 17 from the read above, so -1 shows that a text without the line
    // resets the count to unknown.
    ASSERT_TRUE(readGameInProgressText(kWritten, read));
    EXPECT_EQ(read.gamesPlayed, -1);
}

// The first section is the game now on the board, here without moves or aces. The heading "before
// the restart" opens a second section with the same fields, though without a title or game number.
const char* const kRestarted =
    "Korvalis Freecell: the game in progress\n"
    "game 617\n"
    "moved yes\n"
    "undone 0\n"
    "aces\n"
    "moves\n"
    "before the restart\n"
    "moved yes\n"
    "undone 1\n"
    "aces 2\n"
    "moves\n"
    "3a\n"
    "3h\n";

// The other side of a restart follows the moves, before or after it; a file without one, as
// an older version wrote, reads as a game with none.
TEST(GameInProgressText, KeepsTheGameOnTheOtherSideOfARestart) {
    GameInProgress restarted{617, true, {}, 0, {}};
    // The first flag says which side of the restart is stored and chooses the heading; the second
    // is that side's own "moved". Its ace 1 is written as 2, counted from one like those of the
    // main section.
    restarted.restart = RestartSide{true, true, {{'3', 'a'}, {'3', 'h'}}, 1, {1}};
    EXPECT_EQ(gameInProgressText(restarted), kRestarted);
    // Both headings have to survive the round trip, and the added newline shows that blank lines
    // are also accepted after a second section.
    for (bool before : {true, false}) {
        restarted.restart->before = before;
        GameInProgress read;
        ASSERT_TRUE(readGameInProgressText(gameInProgressText(restarted) + "\n", read));
        EXPECT_EQ(read, restarted);
    }
    GameInProgress read;
    ASSERT_TRUE(readGameInProgressText(kWritten, read));
    EXPECT_FALSE(read.restart.has_value());

    const std::string whole = kRestarted;
    // In order: a second heading with nothing after it, a complete third section, a second section
    // cut off before its moves, a heading without its fields, and a line among the moves that is
    // neither a move nor a heading.
    const std::string damaged[] = {
        whole + "before the restart\n",
        whole + "before the restart\nmoved yes\nundone 0\naces\nmoves\n",
        whole.substr(0, whole.rfind("moves\n")),
        std::string(kWritten) + "\nbefore the restart\n",
        std::string(kWritten).replace(std::string(kWritten).find("3h\n"), 3, "restarted\n"),
    };
    for (const std::string& text : damaged) {
        EXPECT_FALSE(readGameInProgressText(text, read)) << text;
    }
    // The first section says "undone 0", so the search finds the second one. Three undone moves
    // out of two stored cannot be, and the limit is that section's own move count.
    std::string undoneTooMany = whole;
    undoneTooMany.replace(undoneTooMany.find("undone 1"), 8, "undone 3");
    EXPECT_FALSE(readGameInProgressText(undoneTooMany, read));
}

// Each text is the written one with one line changed, or cut short.
TEST(GameInProgressText, RefusesWhatItCouldNotHaveWritten) {
    const std::string whole = kWritten;
    // Changes the first occurrence in a fresh copy of the text. If the line is not there, find
    // gives npos and replace throws, so a change to kWritten cannot quietly turn a case into a
    // test of the unchanged text.
    auto with = [&](const std::string& line, const std::string& instead) {
        std::string text = whole;
        return text.replace(text.find(line), line.size(), instead);
    };
    // The limits lie close to the valid text: 5 undone of 4 moves, an ace above 4, an ace named
    // twice, five aces. Among the moves, one from letter to letter, one out of h and one onto its
    // own pile are refused. The 30-character cut ends inside the title. Texts with a zero byte are
    // built with an explicit length, since a plain literal would end at that byte.
    const std::string damaged[] = {
        "",
        whole.substr(0, whole.find("moves")),
        whole.substr(0, 30),
        with("Korvalis Freecell", "Korvalis Patience"),
        with("game 617", "game 1000000"),
        with("game 617", "game -617"),
        with("game 617", "game 6x7"),
        with("game 617", "game "),
        with("moved yes", "moved maybe"),
        with("undone 2", "undone 5"),
        with("undone 2", "undone -1"),
        with("aces 3 1", "aces 3 3"),
        with("aces 3 1", "aces 5"),
        with("aces 3 1", "aces 1 2 3 4 1"),
        with("aces 3 1", "aces 31"),
        with("a5\n", "a9\n"),
        with("a5\n", "ab\n"),
        with("a5\n", "hb\n"),
        with("a5\n", "55\n"),
        with("a5\n", "a5 \n"),
        with("a5\n", "\n"),
        with("3h\n", std::string("3\0h\n", 4)),
        with("a5\n", "\na5\n"),
        with("moves\n", "played\nmoves\n"),
        with("moves\n", "played 1x\nmoves\n"),
        with("moves\n", "played 1\n"),
        with("aces 3 1\n", "aces 3 1\n\xEF\xBB\xBF"),
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
    };
    for (const std::string& text : damaged) {
        GameInProgress read = written();
        // A marker unlike the 617 in the text. Many cases go wrong well after the game line, so a
        // reader that stored fields as it went would leave 617 here.
        read.gameNumber = 5;
        EXPECT_FALSE(readGameInProgressText(text, read)) << text;
        EXPECT_EQ(read.gameNumber, 5) << "a refused text changes nothing";
    }
}

// An installed device, as start-up leaves it.
class GameInProgressFile : public testing::Test {
protected:
    // The default comes first and the registry's record is then read over it. Save and load need
    // the folder settled, so a failed read ends the test here.
    void SetUp() override {
        setDefaultInstallFolder();
        ASSERT_TRUE(readInstallFolder());
    }

    StoredGame load() { return loadGameInProgress(game_); }

    // Built before SetUp runs, with the installed registry that readInstallFolder needs.
    TestDeviceRoot root_;
    GameInProgress game_;
};

TEST_F(GameInProgressFile, IsReplacedWholeAndEmptiedForNoGame) {
    EXPECT_EQ(load(), StoredGame::none);
    GameInProgress game = written();
    saveGameInProgress(&game);
    EXPECT_EQ(root_.read(kFile), kWritten);
    EXPECT_EQ(load(), StoredGame::found);
    EXPECT_EQ(game_, written());
    // A null game means there is none to keep: the text goes, and the next load answers none, not
    // damaged.
    saveGameInProgress(nullptr);
    EXPECT_EQ(root_.read(kFile), "");
    EXPECT_EQ(load(), StoredGame::none);
}

// The writer keeps to the bound the reader keeps to: a game as large as the file may be is
// written and read back; a larger one is not written, the file keeps the game it held, and the
// failed save is told.
TEST_F(GameInProgressFile, TheWriterKeepsToTheReadersBound) {
    GameInProgress largest{1, true, {}, 0, {}};
    // Each added move takes three bytes, "1a" and a newline. The division rounds down, so at most
    // two bytes of the bound stay free.
    size_t moves = (kMostGameInProgressBytes - gameInProgressText(largest).size()) / 3;
    largest.moves.assign(moves, PileMove{'1', 'a'});
    ASSERT_LE(gameInProgressText(largest).size(), kMostGameInProgressBytes);
    saveGameInProgress(&largest);
    ASSERT_EQ(load(), StoredGame::found);
    EXPECT_EQ(game_, largest);

    // One move more is three bytes for at most two free ones, so this game is over the bound
    // whatever the remainder was.
    GameInProgress larger = largest;
    larger.moves.push_back(PileMove{'a', '1'});
    // The capture has to start before the save, whose failure is reported on the error stream.
    testing::internal::CaptureStderr();
    saveGameInProgress(&larger);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("File too large"), std::string::npos);
    ASSERT_EQ(load(), StoredGame::found);
    EXPECT_EQ(game_, largest);
}

TEST_F(GameInProgressFile, TooLargeOrDamagedIsKeptAside) {
    // The first text is a single byte over the bound; the second ends in half a move. Both passes
    // use the same ".bad" name, so the second also shows that a newer damaged file takes the place
    // of the older copy.
    for (const std::string& bytes : {std::string(kMostGameInProgressBytes + 1, '\n'), std::string(kWritten) + "3"}) {
        root_.write(kFile, bytes);
        EXPECT_EQ(load(), StoredGame::damaged);
        keepDamagedGameInProgress();
        EXPECT_EQ(root_.read(std::string(kFile) + ".bad"), bytes);
    }
}

}  // namespace
