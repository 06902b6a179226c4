#pragma once

#include <cstdint>
#include <string>

#include "rules/NamedMove.h"

// The command-line player's engine: one game on a board of its own, with settings kept in
// memory only, played through the game's own moves, history and autoplay, with no view: nothing
// flies, sounds or is shown.
namespace cli {

// A pile as the notation names it: columns 1 to 8, freecells a to d, h for the homecells.
using Pile = BoardPile;

// Reads a move such as "3a", "a5", "3h", "ah" or "35". Empty when it is well formed,
// otherwise what is wrong with it.
std::string parseMove(const std::string& text, Pile& source, Pile& destination);

// The text as one short message line shows it, in double quotes: at most its first 60 bytes,
// with quotes, backslashes and bytes that are not printable escaped (\", \\, \xHH), and "..."
// after the closing quote when the text is longer.
std::string quoted(const std::string& text);

// Reads a game number, 0 to 999 999; false for anything else.
bool parseGameNumber(const std::string& text, int32_t& number);

// Deals the game and starts play, with autoplay on or off.
void startGame(int32_t gameNumber, bool autoplay);

// The deal: one column a line, from the bottom card to the exposed one.
std::string columnsText();

// Plays the move: "ok", or "refused: " and why the rules refuse it.
std::string playMove(const Pile& source, const Pile& destination);

bool isWon();
int32_t movesInHistory();

}  // namespace cli
