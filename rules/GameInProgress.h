#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/PileMove.h"

// The game in progress, kept beside the won-games file so that closing, quitting or a crash
// never costs the player the game: its number, the moves of its history in the standard
// notation and how many of them are undone. A person can read the file:
//
//   Korvalis Freecell: the game in progress
//   game 1
//   moved yes
//   undone 2
//   aces 1 3
//   played 17
//   moves
//   3a
//   a5
//
// "aces" names the homecell (1 to 4) of each ace in the order they went home, so the board
// comes back as it was; an ace it does not name goes to the first empty homecell. "moved" says
// whether a move was made in this game, as the history may be empty after the restart key.
// "played" is the count of games played when the file was written: a stored game with every
// card home is a win whose count a kill may have cut off, and the count says whether it did.
// Files of an older version lack the line. After the moves, a restart that can be undone or
// made again adds the game on its other side, "before the restart" or "after the restart" and
// then its own "moved", "undone", "aces" and "moves" lines; older files have none.
// A byte-order mark before the text and blank lines
// after it, which an editor may add, are let be.
// The same game on the other side of a restart: as it stood before the restart, which Undo
// brings back, or, once the restart is undone, as the restart had left it, which Redo brings
// back. Its history as the game's own is kept.
struct RestartSide {
    bool before = true;
    bool moved = false;
    std::vector<PileMove> moves;
    int32_t undone = 0;
    std::vector<int32_t> aceHomecells;

    bool operator==(const RestartSide&) const = default;
};

struct GameInProgress {
    int32_t gameNumber = 0;
    bool moved = false;
    std::vector<PileMove> moves;
    int32_t undone = 0;
    std::vector<int32_t> aceHomecells;  // 0 to 3
    int32_t gamesPlayed = -1;           // -1 when the file does not say
    std::optional<RestartSide> restart = std::nullopt;

    bool operator==(const GameInProgress&) const = default;
};

// The most the file holds, for the writer and the reader alike: a history of about a million
// moves, far beyond any game played, well within what a start replays at once. Larger files
// are no game this program wrote; a game that outgrows it is no longer saved, and the failed
// save is told.
constexpr size_t kMostGameInProgressBytes = 4u << 20;

std::string gameInProgressText(const GameInProgress& game);

// False for an empty text, and for anything else gameInProgressText could not have written.
bool readGameInProgressText(std::string_view text, GameInProgress& game);

// What the file of a game in progress held when it was read (GameInProgressFile.h).
enum class StoredGame { none, found, damaged };
