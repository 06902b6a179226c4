/*
 * Copies each glyph of a FontGlyphs into a heap array the font owns, and later finds one by
 * turning the character code into an index of one of six tables. The constructor's initialiser
 * sets height before the first table is copied, because it fixes the size of every glyph.
 */
#include "graphics/Font.h"

#include <new>

Font::Font(const FontGlyphs& glyphs) : height(glyphs.height) {
    copyTable(lower, 26, glyphs.letters);
    // The capitals follow 26 small letters of height + 1 values each: with height 11 they start at
    // value 312.
    copyTable(upper, 26, glyphs.letters + 26 * (height + 1));
    copyTable(punctuation, 33, glyphs.punctuation);
    copyTable(brackets, 6, glyphs.brackets);
    copyTable(tilde, 1, glyphs.tilde);
    copyTable(symbols, 15, glyphs.symbols);
}

Font::~Font() {
    auto release = [](int16_t** table, int32_t count) {
        for (int32_t k = 0; k < count; ++k) {
            delete[] table[k];
        }
    };
    release(lower, 26);
    release(upper, 26);
    release(punctuation, 33);
    release(brackets, 6);
    release(tilde, 1);
    release(symbols, 15);
}

// A glyph that cannot be allocated stays null and draws as a code without a glyph.
void Font::copyTable(int16_t** into, int32_t count, const int16_t* values) {
    for (int32_t k = 0; k < count; ++k) {
        into[k] = new (std::nothrow) int16_t[height + 1];
        if (into[k] == nullptr) {
            continue;
        }
        for (int32_t v = 0; v <= height; ++v) {
            into[k][v] = values[k * (height + 1) + v];
        }
    }
}

// Looked up by range: no search.
const int16_t* Font::glyphFor(char code) const {
    // The signed cast makes bytes from 128 negative, so they miss every range and end as null.
    int32_t c = static_cast<signed char>(code);
    if (c >= 'a' && c <= 'z') {
        return lower[c - 'a'];
    }
    if (c >= 'A' && c <= 'Z') {
        return upper[c - 'A'];
    }
    if (c >= 32 && c <= 64) {
        return punctuation[c - 32];
    }
    if (c >= 91 && c <= 96) {
        return brackets[c - 91];
    }
    if (c == 126) {
        return tilde[0];
    }
    if (c >= 10 && c <= 24) {
        return symbols[c - 10];
    }
    return nullptr;
}
