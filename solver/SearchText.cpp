/*
 * Turns a search request and its answer into one line of words parted by blanks, and back. A
 * request is the autoplay flag, three bounds, one word for the freecells, one for the homecells
 * and then a word for each column; an answer is a verdict followed by its moves. Writer and reader
 * share no description of that order, so a change to one needs the same change in the other. The
 * readers give nothing at the first word that does not fit, so a half-read result never gets out.
 */
#include "solver/SearchText.h"

#include <sstream>

namespace {

// A card is one letter, 'A' + rank * 4 + suit; '-' is no card.
char cardLetter(PlainCard card) {
    // Rank 2 of suit 1 gives 'A' + 9, 'J', and the last card, rank 12 of suit 3, gives 'A' + 51,
    // 't'. The '-' lies below 'A', so it cannot be taken for a card.
    return card.isCard() ? static_cast<char>('A' + card.rank * 4 + card.suit) : '-';
}

bool readCard(char letter, PlainCard& card) {
    if (letter == '-') {
        card = PlainCard{};
        return true;
    }
    int32_t index = letter - 'A';
    if (index < 0 || index >= 52) {
        return false;
    }
    card = PlainCard{static_cast<int8_t>(index / 4), static_cast<int8_t>(index % 4)};
    return true;
}

// On failure the cards before the bad letter are already written, so a caller must drop the whole
// target.
bool readCards(const std::string& word, PlainCard* cards, size_t count) {
    if (word.size() != count) {
        return false;
    }
    for (size_t k = 0; k < count; ++k) {
        if (!readCard(word[k], cards[k])) {
            return false;
        }
    }
    return true;
}

// A column as its cards from the bottom up, "." when empty, so no word is ever blank.
std::string columnWord(const std::vector<PlainCard>& column) {
    std::string word = ".";
    for (PlainCard card : column) {
        word += cardLetter(card);
    }
    return word;
}

bool readColumn(const std::string& word, std::vector<PlainCard>& column) {
    // 53 is the leading dot and a full pack of 52 cards.
    if (word.empty() || word[0] != '.' || word.size() > 53) {
        return false;
    }
    column.assign(word.size() - 1, PlainCard{});
    for (size_t k = 1; k < word.size(); ++k) {
        // readCard takes '-' as an empty place, which a freecell may be but a card within a column
        // may not.
        if (word[k] == '-' || !readCard(word[k], column[k - 1])) {
            return false;
        }
    }
    return true;
}

const char* verdictWord(Verdict verdict) {
    switch (verdict) {
        case Verdict::solved:
            return "solved";
        case Verdict::lost:
            return "lost";
        case Verdict::cancelled:
            return "cancelled";
        case Verdict::outOfTime:
            break;
    }
    return "out-of-time";
}

std::optional<Verdict> readVerdict(const std::string& word) {
    // Comparing with verdictWord keeps each spelling in one place; a verdict missing from this
    // list could be written but not read back.
    for (Verdict verdict : {Verdict::solved, Verdict::lost, Verdict::outOfTime, Verdict::cancelled}) {
        if (word == verdictWord(verdict)) {
            return verdict;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string requestText(const SearchRequest& request) {
    std::ostringstream out;
    out << (request.autoplay ? 1 : 0) << ' ' << request.bounds.iterations << ' ' << request.bounds.storedStates << ' '
        << request.bounds.step << ' ';
    for (PlainCard card : request.position.freecells) {
        out << cardLetter(card);
    }
    out << ' ';
    for (PlainCard card : request.position.homecells) {
        out << cardLetter(card);
    }
    for (const std::vector<PlainCard>& column : request.position.columns) {
        out << ' ' << columnWord(column);
    }
    return out.str();
}

std::optional<SearchRequest> readRequest(const std::string& text) {
    std::istringstream in(text);
    SearchRequest request;
    int32_t autoplay = -1;
    std::string freecells;
    std::string homecells;
    in >> autoplay >> request.bounds.iterations >> request.bounds.storedStates >> request.bounds.step >> freecells >>
        homecells;
    // The stream is tested first, as a failed read leaves the words after it empty. A step of zero
    // or less is refused along with any autoplay value but 0 and 1.
    if (!in || (autoplay != 0 && autoplay != 1) || request.bounds.step <= 0 ||
        !readCards(freecells, request.position.freecells.data(), kFreecells) ||
        !readCards(homecells, request.position.homecells.data(), kHomecells)) {
        return std::nullopt;
    }
    request.autoplay = autoplay == 1;
    for (std::vector<PlainCard>& column : request.position.columns) {
        std::string word;
        if (!(in >> word) || !readColumn(word, column)) {
            return std::nullopt;
        }
    }
    std::string rest;
    // A word left over after the last column means the text is not a request of this form, just as
    // a missing column does.
    if (in >> rest) {
        return std::nullopt;
    }
    return request;
}

std::string answerText(const Answer& answer) {
    std::string text = verdictWord(answer.verdict);
    for (const PileMove& move : answer.moves) {
        // The blank is the only mark between moves, so the text of a move must not contain one.
        text += ' ' + move.text();
    }
    return text;
}

std::optional<Answer> readAnswer(const std::string& text) {
    std::istringstream in(text);
    std::string word;
    in >> word;
    // An empty text leaves the word empty, which matches no verdict. A verdict alone is a whole
    // answer with no moves.
    std::optional<Verdict> verdict = readVerdict(word);
    if (!verdict) {
        return std::nullopt;
    }
    Answer answer;
    answer.verdict = *verdict;
    while (in >> word) {
        PileMove move;
        if (!readPileMove(word, move)) {
            return std::nullopt;
        }
        answer.moves.push_back(move);
    }
    return answer;
}
