/*
 * Turns typed text into moves on one in-process game and turns the rules' answers back into text.
 * startGame has to run first: it hands its board and session to the rules, and the later calls
 * reach them through gameBoard() and sessionEvents(). A move then passes from parseMove, which
 * fills in two piles, to playMove, which has it judged before it is executed and words any refusal
 * from that judgement.
 */
#include "tools/cli/CliPlayer.h"

#include "rules/BoardEvents.h"
#include "rules/CardText.h"
#include "rules/GameBoard.h"
#include "rules/MoveRules.h"
#include "tools/cli/CliSession.h"

namespace cli {
namespace {

// The largest value six digits can hold, so it must change together with the length check in
// parseGameNumber.
constexpr int32_t kHighestGameNumber = 999999;
// Counts bytes of the source text, not of the output: 60 unprintable bytes become 240 characters.
constexpr size_t kMostQuotedBytes = 60;

// One byte of a quoted text, in quotes of the given kind.
std::string escaped(char byte, char quote) {
    // Only the surrounding kind of quote is escaped, so a double quote inside single quotes stays
    // as it is.
    if (byte == quote || byte == '\\') {
        return std::string("\\") + byte;
    }
    // Plain char may be signed; without the cast a byte such as 0xE9 could be negative and index
    // outside kDigits. As 233 it splits into 14 and 9, giving \xE9.
    auto bits = static_cast<unsigned char>(byte);
    if (bits < ' ' || bits > '~') {
        static const char kDigits[] = "0123456789ABCDEF";
        return std::string("\\x") + kDigits[bits >> 4] + kDigits[bits & 15];
    }
    return std::string(1, byte);
}

// Reads one pile letter or digit; empty when it names a pile.
std::string parsePile(char letter, Pile& pile) {
    // Tested before the general lookup so that these two digits get a message about the range of
    // columns.
    if (letter == '0' || letter == '9') {
        return std::string("column ") + letter + " is out of range (columns are 1 to 8)";
    }
    PileKind kind = pileKindOf(letter);
    if (kind == PileKind::none) {
        return "unknown pile '" + escaped(letter, '\'') + "'";
    }
    // Written only on success; a refused letter leaves the caller's pile as it was.
    pile = Pile{kind, pileIndexOf(letter)};
    return "";
}

std::string describePile(const Pile& pile) {
    if (pile.kind == PileKind::column) {
        // Indexes count from 0 and the notation from 1.
        return "column " + std::to_string(pile.index + 1);
    }
    if (pile.kind == PileKind::freecell) {
        return std::string("freecell ") + freecellName(pile.index);
    }
    return "the homecells";
}

std::string onWhat(GameBoard& game, int32_t column) {
    Card* top = topCard(game, column);
    return top == nullptr ? "the empty column" : cardText(*top);
}

// The rules' reason for refusing the move, in words that name its piles and cards.
std::string describeRefusal(GameBoard& game, const MoveJudgement& judgement, const Pile& source,
                            const Pile& destination) {
    switch (judgement.refusal) {
        case Refusal::gameWon:
            return "the game is won already";
        case Refusal::fromHomecells:
            return "cards never leave the homecells";
        case Refusal::emptySource:
            return describePile(source) + " is empty";
        case Refusal::freecellToFreecell:
            return "cards do not move from one freecell to another";
        case Refusal::freecellTaken:
            // The refusal itself implies that the freecell is occupied, which is what permits the
            // dereference.
            return describePile(destination) + " holds " + cardText(*game.freecells[destination.index]);
        case Refusal::noHomecell:
            return "no homecell takes " + cardText(*cardOn(game, source));
        case Refusal::ontoItself:
            return "a column cannot move onto itself";
        case Refusal::cardDoesNotFit:
            return cardText(*cardOn(game, source)) + " does not go on " + onWhat(game, destination.index);
        case Refusal::noCardOfRunFits:
            return "no card of " + describePile(source) + " goes on " + onWhat(game, destination.index);
        case Refusal::noRoom:
            return roomMessage(judgement.capacity, judgement.count);
        case Refusal::none:
            break;
    }
    return "";
}

}  // namespace

std::string parseMove(const std::string& text, Pile& source, Pile& destination) {
    if (text.size() != 2) {
        return "a move names two piles, such as 3a, a5, 3h, ah or 35";
    }
    // The source is read first and its fault wins: "9x" reports column 9 and never looks at the x.
    // When only the destination is wrong, source has already been filled in.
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
    // The digit test turns away signs and spaces that stoi would accept, and the length limit
    // keeps stoi from throwing on overflow. Leading zeros pass: "000042" is 42.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    number = std::stoi(text);
    return number <= kHighestGameNumber;
}

void startGame(int32_t gameNumber, bool autoplay) {
    // Static because the rules keep using both after this returns; a second call reuses the same
    // two objects.
    static CliSession session;
    static GameBoard board;
    // No view: nothing is drawn, flown or shown.
    setBoardEvents(nullptr);
    setSessionEvents(&session);
    handDownGameBoard(&board);
    // The player's own record is never read or written: the session's lives in memory.
    GameRecord& settings = session.record();
    // Set before the deal, since newGame is not passed the game number.
    settings.autoplayEnabled = autoplay ? 1 : 0;
    settings.gameNumber = gameNumber;
    board.newGame(true);
    // As a tap during the deal does: the dealt board is played at once.
    settings.state = AppState::playing;
}

std::string columnsText() {
    GameBoard& game = gameBoard();
    std::string text;
    for (int32_t c = 0; c < kColumns; ++c) {
        // An empty column still yields its newline, so the line number always matches the column.
        for (int32_t k = 0; k < game.columns[c].iSize; ++k) {
            text += (k == 0 ? "" : " ") + cardText(*game.columns[c].iData[k]);
        }
        text += "\n";
    }
    return text;
}

std::string playMove(const Pile& source, const Pile& destination) {
    GameBoard& game = gameBoard();
    // Judged while the board is unchanged, so a refusal can still name the cards lying on both
    // piles.
    MoveJudgement judgement = judgeMove(game, source, destination);
    if (judgement.refusal != Refusal::none) {
        return "refused: " + describeRefusal(game, judgement, source, destination);
    }
    // The rules carry out what they judged allowed.
    return game.executeMove(moveBetween(game, source, destination)) ? "ok" : "refused: the move is not allowed";
}

bool isWon() {
    return sessionEvents().record().state == AppState::won;
}

int32_t movesInHistory() {
    return gameBoard().moveHistory.iSize;
}

}  // namespace cli
