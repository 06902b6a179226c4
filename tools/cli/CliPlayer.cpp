#include "tools/cli/CliPlayer.h"

#include "persist/SettingsRecord.h"
#include "platform/BackBuffer.h"
#include "rules/CardText.h"
#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "rules/MoveRules.h"
#include "tools/cli/CliSession.h"
#include "tools/cli/ScreenlessView.h"

namespace cli {
namespace {

constexpr int32_t kNoFlights = 10;
constexpr int32_t kHighestGameNumber = 999999;
constexpr size_t kMostQuotedBytes = 60;

// One byte of a quoted text, in quotes of the given kind.
std::string escaped(char byte, char quote) {
    if (byte == quote || byte == '\\') {
        return std::string("\\") + byte;
    }
    auto bits = static_cast<unsigned char>(byte);
    if (bits < ' ' || bits > '~') {
        static const char kDigits[] = "0123456789ABCDEF";
        return std::string("\\x") + kDigits[bits >> 4] + kDigits[bits & 15];
    }
    return std::string(1, byte);
}

// Reads one pile letter or digit; empty when it names a pile.
std::string parsePile(char letter, Pile& pile) {
    if (letter == '0' || letter == '9') {
        return std::string("column ") + letter + " is out of range (columns are 1 to 8)";
    }
    PileKind kind = pileKindOf(letter);
    if (kind == PileKind::none) {
        return "unknown pile '" + escaped(letter, '\'') + "'";
    }
    pile = Pile{kind, pileIndexOf(letter)};
    return "";
}

std::string describePile(const Pile& pile) {
    if (pile.kind == PileKind::column) {
        return "column " + std::to_string(pile.index + 1);
    }
    if (pile.kind == PileKind::freecell) {
        return std::string("freecell ") + freecellName(pile.index);
    }
    return "the homecells";
}

Card* cardOn(GameBoard& game, const Pile& pile) {
    return pile.kind == PileKind::column ? topCard(game, pile.index) : game.freecells[pile.index];
}

std::string onWhat(GameBoard& game, int32_t column) {
    Card* top = topCard(game, column);
    return top == nullptr ? "the empty column" : cardText(*top);
}

// Why a move that names piles of the game is not played, or empty when the rules allow it.
std::string reasonBefore(GameBoard& game, const Pile& source, const Pile& destination) {
    if (settingsRecord().state == AppState::won) {
        return "the game is won already";
    }
    if (source.kind == PileKind::homecells) {
        return "cards never leave the homecells";
    }
    Card* card = cardOn(game, source);
    if (card == nullptr) {
        return describePile(source) + " is empty";
    }
    if (destination.kind == PileKind::freecell) {
        if (source.kind == PileKind::freecell) {
            return "cards do not move from one freecell to another";
        }
        Card* there = game.freecells[destination.index];
        return there == nullptr ? "" : describePile(destination) + " holds " + cardText(*there);
    }
    if (destination.kind == PileKind::homecells) {
        return homecellFor(game, *card) < 0 ? "no homecell takes " + cardText(*card) : "";
    }
    if (source.kind == PileKind::column && source.index == destination.index) {
        return "a column cannot move onto itself";
    }
    if (source.kind == PileKind::freecell) {
        return fitsColumn(game, *card, destination.index) ? "" : cardText(*card) + " does not go on " + onWhat(game, destination.index);
    }
    if (runCount(game, source.index, destination.index) == kIllegalRun) {
        return "no card of " + describePile(source) + " goes on " + onWhat(game, destination.index);
    }
    return "";
}

Move* moveFor(GameBoard& game, const Pile& source, const Pile& destination) {
    int32_t sourceKind = source.kind == PileKind::column ? kColumnPile : kCellPile;
    int32_t targetKind = destination.kind == PileKind::column ? kColumnPile : kCellPile;
    int32_t targetIndex = destination.index;
    if (destination.kind == PileKind::homecells) {
        targetIndex = homecellFor(game, *cardOn(game, source)) + kFirstHomecellTarget;
    }
    return createMove(game, sourceKind, source.index, targetKind, targetIndex);
}

}  // namespace

std::string parseMove(const std::string& text, Pile& source, Pile& destination) {
    if (text.size() != 2) {
        return "a move names two piles, such as 3a, a5, 3h, ah or 35";
    }
    std::string wrong = parsePile(text[0], source);
    if (wrong.empty()) {
        wrong = parsePile(text[1], destination);
    }
    return wrong;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (size_t k = 0; k < text.size() && k < kMostQuotedBytes; ++k) {
        out += escaped(text[k], '"');
    }
    return out + (text.size() > kMostQuotedBytes ? "\"..." : "\"");
}

bool parseGameNumber(const std::string& text, int32_t& number) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    number = std::stoi(text);
    return number <= kHighestGameNumber;
}

void startGame(int32_t gameNumber, bool autoplay) {
    static ScreenlessView view;
    static CliSession session;
    setBoardEvents(&view);
    setSessionEvents(&session);
    // The player's own record is never read or written: this one lives in memory.
    createSettingsRecord(0, false);
    // The board and its boxes draw into a back buffer that is never shown.
    allocateBackBuffer();
    SettingsRecord& settings = settingsRecord();
    settings.soundEnabled = 0;
    settings.animationSpeed = kNoFlights;
    settings.autoplayEnabled = autoplay ? 1 : 0;
    settings.gameNumber = gameNumber;
    GameBoard& game = gameBoard();
    game.newGame(true);
    // As a tap during the deal does: the dealt board is played at once.
    settings.state = AppState::playing;
}

std::string columnsText() {
    GameBoard& game = gameBoard();
    std::string text;
    for (int32_t c = 0; c < kColumns; ++c) {
        for (int32_t k = 0; k < game.columns[c].iSize; ++k) {
            text += (k == 0 ? "" : " ") + cardText(*game.columns[c].iData[k]);
        }
        text += "\n";
    }
    return text;
}

std::string playMove(const Pile& source, const Pile& destination) {
    GameBoard& game = gameBoard();
    std::string reason = reasonBefore(game, source, destination);
    if (!reason.empty()) {
        return "refused: " + reason;
    }
    game.messageBuffer[0] = 0;
    if (game.executeMove(moveFor(game, source, destination))) {
        return "ok";
    }
    // Only the room for a long run is left to refuse it; the board has said so.
    return std::string("refused: ") + (game.messageBuffer[0] != 0 ? game.messageBuffer : "the move is not allowed");
}

bool isWon() {
    return settingsRecord().state == AppState::won;
}

int32_t movesInHistory() {
    return gameBoard().moveHistory.iSize;
}

}  // namespace cli
