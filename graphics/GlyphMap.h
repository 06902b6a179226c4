#pragma once

#include <cstdint>
#include <string_view>

// Glyphs are written in the source as text pixel maps, one glyph a block:
//
//   : A          <- a label line; a one-character label must be the glyph's own character
//   ........
//   ...##...     <- one line a row, '#' set and '.' clear, every row as wide as the glyph
//   ...
//
// parseGlyphs turns the blocks into the rows-then-width values a font copies, while compiling:
// a map with the wrong number of glyphs or rows, ragged rows or a misplaced label does not build
// (the thrown text names the fault in the compiler's message).
template <int32_t Height, int32_t Count>
struct GlyphTable {
    int16_t values[Count][Height + 1] = {};
};

namespace glyphmap {

constexpr int32_t kWidestGlyph = 14;

struct Lines {
    std::string_view text;
    size_t at = 0;

    // The next line that is not blank; empty at the end.
    constexpr std::string_view next() {
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string_view::npos) {
                end = text.size();
            }
            std::string_view line = text.substr(at, end - at);
            at = end + 1;
            while (!line.empty() && line.back() == ' ') {
                line.remove_suffix(1);
            }
            while (!line.empty() && line.front() == ' ') {
                line.remove_prefix(1);
            }
            if (!line.empty()) {
                return line;
            }
        }
        return {};
    }
};

constexpr int16_t rowMask(std::string_view row, size_t width) {
    if (row.size() != width) {
        throw "glyph rows differ in width";
    }
    int16_t mask = 0;
    for (char c : row) {
        if (c != '#' && c != '.') {
            throw "glyph rows hold only '#' and '.'";
        }
        mask = static_cast<int16_t>((mask << 1) | (c == '#' ? 1 : 0));
    }
    return mask;
}

constexpr void checkLabel(std::string_view label, std::string_view labels, int32_t index) {
    if (label.empty() || label.front() != ':') {
        throw "each glyph starts with a ':' label line";
    }
    label.remove_prefix(1);
    while (!label.empty() && label.front() == ' ') {
        label.remove_prefix(1);
    }
    if (label.size() == 1 && static_cast<size_t>(index) < labels.size() && label[0] != labels[index]) {
        throw "glyph label out of order";
    }
}

}  // namespace glyphmap

// labels lists the characters of the table in order (empty for tables of symbols).
template <int32_t Height, int32_t Count>
consteval GlyphTable<Height, Count> parseGlyphs(std::string_view source, std::string_view labels = {}) {
    GlyphTable<Height, Count> table;
    glyphmap::Lines lines{source};
    for (int32_t g = 0; g < Count; ++g) {
        glyphmap::checkLabel(lines.next(), labels, g);
        std::string_view first = lines.next();
        if (first.empty() || first.size() > glyphmap::kWidestGlyph) {
            throw "glyph width must be 1 to 14";
        }
        table.values[g][0] = glyphmap::rowMask(first, first.size());
        for (int32_t r = 1; r < Height; ++r) {
            table.values[g][r] = glyphmap::rowMask(lines.next(), first.size());
        }
        table.values[g][Height] = static_cast<int16_t>(first.size());
    }
    if (!lines.next().empty()) {
        throw "more glyphs than the table holds";
    }
    return table;
}
