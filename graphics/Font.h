#pragma once

#include <cstdint>

// The glyph data a font is built from, table by table in construction order. Each table holds
// its glyphs back to back, each as height row masks and then the width.
struct FontGlyphs {
    int32_t height;
    const int16_t* letters;      // 'a' to 'z', then 'A' to 'Z'
    const int16_t* punctuation;  // codes 32 to 64
    const int16_t* brackets;     // codes 91 to 96
    const int16_t* tilde;        // code 126
    const int16_t* symbols;      // codes 10 to 24
};

// A bitmap font. A glyph is height row masks, top row first, bit (w - 1) the leftmost pixel, then
// its width w. Fonts are shared: callers set the colours they need and put back what they change.
class Font {
public:
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    virtual ~Font();

    // Null for codes without a glyph: 0 to 9, 25 to 31, 123 to 125, 127 and every byte from 128.
    const int16_t* glyphFor(char code) const;

    uint16_t textColour = 0xFFFF;
    uint16_t backColour = 0x0000;
    bool transparent = true;
    int16_t* lower[26] = {};
    int16_t* upper[26] = {};
    int16_t* punctuation[33] = {};
    int16_t* brackets[6] = {};
    int16_t* tilde[1] = {};
    int16_t* symbols[15] = {};
    int32_t height = 0;

protected:
    explicit Font(const FontGlyphs& glyphs);

private:
    void copyTable(int16_t** into, int32_t count, const int16_t* values);
};

class PlainFont : public Font {
public:
    PlainFont();
};

class BoldFont : public Font {
public:
    BoldFont();
};

class LargeFont : public Font {
public:
    LargeFont();
};

// The three shared fonts, each made on its first request.
Font& GetPlainFont();
Font& GetBoldFont();
Font& GetLargeFont();
