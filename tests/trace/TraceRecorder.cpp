#include "tests/trace/TraceRecorder.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/headless/Headless.h"
#include "rules/CardText.h"
#include "rules/GameBoard.h"
#include "rules/MoveRules.h"
#include "rules/PilePositions.h"

namespace trace {
namespace {

bool gRecording = false;
std::string gRoot;
std::vector<std::string> gLines;
size_t gSoundsSeen = 0;
std::map<uint32_t, std::string> gSoundNames;  // the size of each sound held in memory

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The sounds asked for since the last line, so each comes before what was asked after it.
void catchUpSounds() {
    const std::vector<headless::RecordedSound>& sounds = headless::sounds();
    for (; gSoundsSeen < sounds.size(); ++gSoundsSeen) {
        const headless::RecordedSound& sound = sounds[gSoundsSeen];
        std::string what = sound.kind == "bytes" ? (gSoundNames.count(sound.size) != 0 ? gSoundNames[sound.size]
                                                                                       : "bytes " + std::to_string(sound.size))
                                                 : sound.kind + " " + fileName(sound.path);
        gLines.push_back("sound " + what + " " + sound.outcome);
    }
}

void add(const std::string& line) {
    catchUpSounds();
    gLines.push_back(line);
}

// A column is named by its number, a freecell by its letter, a homecell by h and its index,
// as the notation has them; the point follows, as a column's spacing depends on its size.
std::string pileAt(Point point) {
    const GameBoard& game = gameBoard();
    std::string name = "?";
    for (int32_t f = 0; f < kFreecells; ++f) {
        Point cell = freecellPosition(game, f);
        if (cell.x == point.x && cell.y == point.y) {
            name = std::string(1, static_cast<char>('a' + f));
        }
    }
    for (int32_t h = 0; h < kHomecells; ++h) {
        Point cell = homecellPosition(game, h);
        if (cell.x == point.x && cell.y == point.y) {
            name = "h" + std::to_string(h);
        }
    }
    for (int32_t c = 0; c < kColumns; ++c) {
        Point first = columnPosition(game, c, 0);
        if (first.x == point.x && point.y >= first.y) {
            name = std::to_string(c + 1);
        }
    }
    return name + "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")";
}

uint32_t littleEndianAt(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t k = 0; k < 4; ++k) {
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + k])) << (8 * k);
    }
    return value;
}

std::string hexOf(const std::string& bytes) {
    std::string text;
    char pair[4];
    for (unsigned char byte : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", byte);
        text += pair;
    }
    return text;
}

// Its two counts, then the won and the lost numbers; bytes that do not add up, as hex.
std::string wonGamesText(const std::string& bytes) {
    if (bytes.size() < 8 || bytes.size() % 4 != 0) {
        return "hex " + hexOf(bytes);
    }
    uint32_t won = littleEndianAt(bytes, 0);
    uint32_t lost = littleEndianAt(bytes, 4);
    if (8 + 4 * (static_cast<uint64_t>(won) + lost) != bytes.size()) {
        return "hex " + hexOf(bytes);
    }
    std::string text = "won";
    for (uint32_t k = 0; k < won + lost; ++k) {
        text += (k == won ? " | lost " : " ") + std::to_string(littleEndianAt(bytes, 8 + 4 * k));
    }
    return lost == 0 ? text + " | lost" : text;
}

// Each value as name=number (a dword in decimal) or name="text", in the file's order.
std::string registryValues(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::string values;
    while (std::getline(lines, line)) {
        size_t equals = line.find("\"=");
        if (line.empty() || line[0] != '"' || equals == std::string::npos) {
            continue;
        }
        std::string name = line.substr(1, equals - 1);
        std::string value = line.substr(equals + 2);
        if (value.rfind("dword:", 0) == 0) {
            value = std::to_string(std::stoul(value.substr(6), nullptr, 16));
        }
        values += (values.empty() ? "" : " ") + name + "=" + value;
    }
    return values;
}

// Each line end shown as " |", so a line's own spaces stay visible.
std::string linesJoined(const std::string& text) {
    if (text.empty()) {
        return "(empty)";
    }
    std::string joined;
    for (size_t k = 0; k < text.size(); ++k) {
        char c = text[k];
        if (c == '\n') {
            joined += k + 1 < text.size() ? " | " : " |";
        } else if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) {
            return "hex " + hexOf(text);
        } else {
            joined += c;
        }
    }
    return joined;
}

std::string contentsOf(const std::string& name, const std::string& bytes) {
    if (name == "registry.reg") {
        return registryValues(bytes);
    }
    if (name == "GamesWon.txt") {
        return wonGamesText(bytes);
    }
    return linesJoined(bytes);
}

std::string underRoot(const std::string& path) {
    return path.rfind(gRoot + "/", 0) == 0 ? path.substr(gRoot.size() + 1) : path;
}

void noteRename(const std::string& from, const std::string& to) {
    add("write " + underRoot(to) + ": " + contentsOf(fileName(to), readWhole(from)));
}

// A copy kept under a second name (the .bad copy of a file the game cannot follow).
void noteLink(const std::string& from, const std::string& to) {
    add("keep " + underRoot(from) + " as " + underRoot(to) + ": " + contentsOf(fileName(from), readWhole(from)));
}

}  // namespace

void begin(const std::filesystem::path& root) {
    gRoot = root.string();
    gLines.clear();
    gSoundsSeen = headless::sounds().size();
    gSoundNames.clear();
    for (const auto& [file, name] : {std::pair<const char*, const char*>{"TarnwickSoftware_ButtonClick.wav", "click"},
                                     {"TarnwickSoftware_Cardflick.wav", "card"}}) {
        gSoundNames[static_cast<uint32_t>(readWhole(gRoot + "/Windows/" + file).size())] = name;
    }
    gRecording = true;
}

std::vector<std::string> end() {
    catchUpSounds();
    gRecording = false;
    return gLines;
}

void note(const std::string& line) {
    add(line);
}

void noteFile(const std::string& relative) {
    add("stored " + relative + ": " + contentsOf(fileName(relative), readWhole(gRoot + "/" + relative)));
}

void TracingView::redrawBoard() {
    add("redraw");
    BoardView::redrawBoard();
}

void TracingView::flyCard(Card* card, Point from, Point to, int32_t frames) {
    add("flight " + (card == nullptr ? std::string("none") : cardText(*card)) + " " + pileAt(from) + " -> " +
        pileAt(to) + " in " + std::to_string(frames));
    BoardView::flyCard(card, from, to, frames);
}

void TracingView::startDealAnimation() {
    add("deal animation");
    BoardView::startDealAnimation();
}

void TracingView::showMessage(const char* text, const char* title, BoardSound sound, int32_t timeOutMilliseconds) {
    add(std::string("message \"") + text + "\" title \"" + title + "\" sound " +
        std::to_string(static_cast<int32_t>(sound)) + " for " + std::to_string(timeOutMilliseconds));
    BoardView::showMessage(text, title, sound, timeOutMilliseconds);
}

}  // namespace trace

// The test is linked with the file layer's renames and links wrapped: every save the game makes
// replaces its file by a rename, and a copy kept aside is a second name, so this sees each one
// with the whole of what it writes.
extern "C" int __real_rename(const char* from, const char* to);
extern "C" int __wrap_rename(const char* from, const char* to) {
    if (trace::gRecording) {
        trace::noteRename(from, to);
    }
    return __real_rename(from, to);
}

extern "C" int __real_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags);
extern "C" int __wrap_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    if (trace::gRecording) {
        trace::noteLink(from, to);
    }
    return __real_linkat(fromFolder, from, toFolder, to, flags);
}
