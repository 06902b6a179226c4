#include "rules/GameInProgress.h"

#include <charconv>

namespace {

constexpr std::string_view kTitle = "Korvalis Freecell: the game in progress";
constexpr int32_t kHighestGameNumber = 999999;

// Takes the next line off the text, without its line end ("\n" or "\r\n"); false at the end.
bool takeLine(std::string_view& text, std::string_view& line) {
    if (text.empty()) {
        return false;
    }
    size_t end = text.find('\n');
    line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return true;
}

// A whole number of at most six digits.
bool readNumber(std::string_view digits, int32_t& number) {
    if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc{} && end == digits.data() + digits.size();
}

// The value after "name " on the next line.
bool takeValue(std::string_view& text, std::string_view name, std::string_view& value) {
    std::string_view line;
    if (!takeLine(text, line) || line.size() < name.size() + 1 || line.substr(0, name.size()) != name ||
        line[name.size()] != ' ') {
        return false;
    }
    value = line.substr(name.size() + 1);
    return true;
}

bool takeNumber(std::string_view& text, std::string_view name, int32_t& number) {
    std::string_view value;
    return takeValue(text, name, value) && readNumber(value, number);
}

bool readYesOrNo(std::string_view value, bool& yes) {
    yes = value == "yes";
    return yes || value == "no";
}

// "aces" and then up to four homecells, each once, 1 to 4.
bool readAces(std::string_view line, std::vector<int32_t>& aces) {
    if (line.substr(0, 4) != "aces") {
        return false;
    }
    line.remove_prefix(4);
    while (!line.empty()) {
        if (line.size() < 2 || line[0] != ' ' || line[1] < '1' || line[1] > '4' || aces.size() == 4) {
            return false;
        }
        int32_t homecell = line[1] - '1';
        for (int32_t taken : aces) {
            if (taken == homecell) {
                return false;
            }
        }
        aces.push_back(homecell);
        line.remove_prefix(2);
    }
    return true;
}

// "played" and a count, when the next line holds them; the line after is taken in any case.
bool takeGamesPlayed(std::string_view& text, std::string_view& line, int32_t& played) {
    if (!takeLine(text, line) || line.substr(0, 7) != "played ") {
        return true;
    }
    return readNumber(line.substr(7), played) && takeLine(text, line);
}

constexpr std::string_view kBeforeRestart = "before the restart";
constexpr std::string_view kAfterRestart = "after the restart";

// The moves, one a line, up to blank lines that end the text, or up to the line that names the
// other side of a restart, which is left on the text.
bool readMoves(std::string_view& text, std::vector<PileMove>& moves) {
    std::string_view line;
    for (std::string_view rest = text; takeLine(rest, line); text = rest) {
        if (line.empty()) {
            bool blankToTheEnd = rest.find_first_not_of("\r\n") == std::string_view::npos;
            text = {};
            return blankToTheEnd;
        }
        if (line == kBeforeRestart || line == kAfterRestart) {
            return true;
        }
        PileMove move;
        if (!readPileMove(line, move)) {
            return false;
        }
        moves.push_back(move);
    }
    return true;
}

// "moved", "undone", "aces" and "moves" with the moves, as the game's own lines.
bool readHistory(std::string_view& text, RestartSide& history) {
    std::string_view line;
    std::string_view moved;
    return takeValue(text, "moved", moved) && readYesOrNo(moved, history.moved) &&
           takeNumber(text, "undone", history.undone) && takeLine(text, line) && readAces(line, history.aceHomecells) &&
           takeLine(text, line) && line == "moves" && readMoves(text, history.moves) &&
           static_cast<size_t>(history.undone) <= history.moves.size();
}

// The other side of a restart, when the text goes on with one; it ends the text.
bool readRestartSide(std::string_view text, std::optional<RestartSide>& restart) {
    std::string_view line;
    if (!takeLine(text, line)) {
        return true;
    }
    RestartSide side;
    side.before = line == kBeforeRestart;
    if (!readHistory(text, side) || !text.empty()) {
        return false;
    }
    restart = std::move(side);
    return true;
}

void appendHistory(std::string& text, bool moved, int32_t undone, const std::vector<int32_t>& aces) {
    text += std::string("moved ") + (moved ? "yes" : "no") + "\nundone " + std::to_string(undone) + "\naces";
    for (int32_t homecell : aces) {
        text += " " + std::to_string(homecell + 1);
    }
}

void appendMoves(std::string& text, const std::vector<PileMove>& moves) {
    text += "\nmoves\n";
    for (const PileMove& move : moves) {
        text += move.text() + "\n";
    }
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.substr(0, kMark.size()) == kMark ? text.substr(kMark.size()) : text;
}

}  // namespace

std::string gameInProgressText(const GameInProgress& game) {
    std::string text = std::string(kTitle) + "\ngame " + std::to_string(game.gameNumber) + "\n";
    appendHistory(text, game.moved, game.undone, game.aceHomecells);
    if (game.gamesPlayed >= 0) {
        text += "\nplayed " + std::to_string(game.gamesPlayed);
    }
    appendMoves(text, game.moves);
    if (game.restart) {
        text += std::string(game.restart->before ? kBeforeRestart : kAfterRestart) + "\n";
        appendHistory(text, game.restart->moved, game.restart->undone, game.restart->aceHomecells);
        appendMoves(text, game.restart->moves);
    }
    return text;
}

bool readGameInProgressText(std::string_view text, GameInProgress& game) {
    GameInProgress read;
    std::string_view line;
    std::string_view moved;
    text = withoutByteOrderMark(text);
    bool whole = takeLine(text, line) && line == kTitle && takeNumber(text, "game", read.gameNumber) &&
                 read.gameNumber <= kHighestGameNumber && takeValue(text, "moved", moved) &&
                 readYesOrNo(moved, read.moved) && takeNumber(text, "undone", read.undone) && takeLine(text, line) &&
                 readAces(line, read.aceHomecells) && takeGamesPlayed(text, line, read.gamesPlayed) &&
                 line == "moves" && readMoves(text, read.moves) && static_cast<size_t>(read.undone) <= read.moves.size() &&
                 readRestartSide(text, read.restart);
    if (whole) {
        game = std::move(read);
    }
    return whole;
}
