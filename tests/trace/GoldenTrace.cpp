/*
 * Compares a recorded trace with its stored text, or replaces that text when the environment asks
 * for it. expectTrace picks one of the two; when comparing, it reads the file into lines and
 * passes them with the recorded ones to traceDifference, whose empty result means a match.
 */
#include "tests/trace/GoldenTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

constexpr size_t kNeighbours = 3;

std::string goldenPath(const std::string& name) {
    return std::string(KORVALIS_TRACE_DIR) + "/traces/" + name + ".txt";
}

// Unset, empty and "0" all mean compare; any other value, even "no", rewrites.
bool rewriting() {
    const char* value = std::getenv("KORVALIS_WRITE_TRACES");
    return value != nullptr && *value != '\0' && std::string(value) != "0";
}

std::vector<std::string> linesOf(std::ifstream& in) {
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

// Lines from..to of one side, each with its number, the differing one marked.
std::string excerpt(const char* side, const std::vector<std::string>& lines, size_t from, size_t to, size_t at) {
    std::string text = std::string(side) + ":\n";
    for (size_t k = from; k < std::min(to, lines.size()); ++k) {
        text += (k == at ? "> " : "  ") + std::to_string(k + 1) + ": " + lines[k] + "\n";
    }
    // Reached when this side is the shorter one and agrees with the other up to its end.
    if (at >= lines.size()) {
        text += "> " + std::to_string(at + 1) + ": (the trace ends)\n";
    }
    return text;
}

}  // namespace

std::string traceDifference(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) {
        ++at;
    }
    if (at == expected.size() && at == actual.size()) {
        return "";
    }
    size_t from = at > kNeighbours ? at - kNeighbours : 0;
    size_t to = at + kNeighbours + 1;
    return "the traces part at line " + std::to_string(at + 1) + "\n" + excerpt("expected", expected, from, to, at) +
           excerpt("actual", actual, from, to, at);
}

void expectTrace(const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = goldenPath(name);
    if (rewriting()) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // An entry holding a line break would be read back as two lines and no longer match.
        for (const std::string& line : lines) {
            out << line << "\n";
        }
        ADD_FAILURE() << "wrote " << path << (out ? "" : " (and failed)")
                      << "; run again without KORVALIS_WRITE_TRACES to hold the game against it";
        return;
    }
    std::ifstream in(path, std::ios::binary);
    // A missing text is a failure of its own, not an empty trace to compare with.
    if (!in) {
        ADD_FAILURE() << "no golden trace " << path << "; KORVALIS_WRITE_TRACES=1 writes it";
        return;
    }
    std::string difference = traceDifference(linesOf(in), lines);
    EXPECT_TRUE(difference.empty()) << name << ": " << difference;
}
