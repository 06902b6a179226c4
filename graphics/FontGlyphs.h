#pragma once

#include "graphics/Font.h"
#include "graphics/GlyphMap.h"

// The glyph maps of the three fonts. PlainFont and BoldFont share their symbols.
extern const FontGlyphs kPlainFontGlyphs;
extern const FontGlyphs kBoldFontGlyphs;
extern const FontGlyphs kLargeFontGlyphs;
extern const GlyphTable<11, 15> kSmallSymbolGlyphs;

// The characters of each table, in order, for checking the labels of the maps.
constexpr const char* kLetterLabels = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kPunctuationLabels = " !\"#$%&'()*+,-./0123456789:;<=>?@";
constexpr const char* kBracketLabels = "[\\]^_`";
constexpr const char* kTildeLabels = "~";
