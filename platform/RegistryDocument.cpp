/*
 * Turns the text of a registry file into sections of entries and back. parse() brings the bytes to
 * UTF-8, splits them into trimmed lines and takes each line as a key's heading, an entry or the
 * continuation of one; serialize() writes the sections in the order they were found. An entry's
 * data stays as text until parseNumber() or parseText() is asked to read it, so data of other
 * types passes through a write. Names are compared with sameName(), and the first match counts.
 */
#include "platform/RegistryDocument.h"

#include <cctype>
#include <cstdio>

#include "platform/DevicePath.h"

namespace {

std::string trimmed(const std::string& line) {
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return std::string();
    }
    size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

// Reads a quoted name at the start of the line; the position after the closing quote, or
// npos when the quote never closes.
size_t readQuoted(const std::string& line, std::string& out) {
    // Starts behind the opening quote, which the callers have already seen. For "ab"=1 the result
    // is 4, the place of the equals sign.
    for (size_t k = 1; k < line.size(); ++k) {
        char c = line[k];
        // The character after a backslash is taken as it is, so an escaped quote does not end the
        // name. A backslash at the very end of the line stands for itself, and the quote counts as
        // never closed.
        if (c == '\\' && k + 1 < line.size()) {
            out += line[++k];
        } else if (c == '"') {
            return k + 1;
        } else {
            out += c;
        }
    }
    return std::string::npos;
}

// A line becomes a value only if the equals sign directly follows the name; with a space between
// them it is kept whole in raw and written back from there.
RegistryEntry parseEntry(const std::string& line) {
    RegistryEntry entry;
    entry.raw = line;
    size_t after = std::string::npos;
    if (line.size() > 1 && line[0] == '@') {
        entry.name = "@";
        after = 1;
    } else if (!line.empty() && line[0] == '"') {
        after = readQuoted(line, entry.name);
    }
    if (after == std::string::npos || after >= line.size() || line[after] != '=') {
        // readQuoted() may have left part of a name here.
        entry.name.clear();
        return entry;
    }
    entry.isValue = true;
    entry.data = line.substr(after + 1);
    return entry;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // tolower() is undefined for negative values other than EOF, and a plain char may be negative;
    // the cast prevents that.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

}  // namespace

// Compares byte by byte, so names of different length in bytes are never the same.
bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t k = 0; k < a.size(); ++k) {
        if (std::tolower(static_cast<unsigned char>(a[k])) != std::tolower(static_cast<unsigned char>(b[k]))) {
            return false;
        }
    }
    return true;
}

namespace {

// Long binary values go on over several lines that end with a backslash; a blank line or the
// next key ends them, so a damaged line never swallows what follows it.
bool continuesWith(const RegistryEntry& entry, const std::string& next) {
    return entry.isValue && !entry.data.empty() && entry.data.back() == '\\' && !next.empty() && next.front() != '[';
}

// A line that ends with a backslash but was not continued is written with a blank line after
// it, so that reading the file again keeps it apart from the next one.
void appendLine(std::string& text, const std::string& line) {
    text += line + "\n";
    if (!line.empty() && line.back() == '\\') {
        text += "\n";
    }
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Registry editors write version 5 files in UTF-16 with a byte-order mark; REGEDIT4 files are
// 8-bit, and the program's own are UTF-8. Everything is read as UTF-8.
std::string textOf(const std::string& bytes) {
    // Left in place, the mark would belong to the first line, and the header there would no longer
    // be recognised.
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        return bytes.substr(3);
    }
    bool little = startsWith(bytes, "\xFF\xFE");
    if (!little && !startsWith(bytes, "\xFE\xFF")) {
        return bytes;
    }
    std::u16string wide;
    // Starts behind the two bytes of the mark; an odd byte at the end is dropped.
    for (size_t k = 2; k + 1 < bytes.size(); k += 2) {
        auto first = static_cast<uint8_t>(bytes[k]);
        auto second = static_cast<uint8_t>(bytes[k + 1]);
        // The bytes 41 00 in a little-endian file and 00 41 in a big-endian one both give 0x0041,
        // the letter A.
        wide += static_cast<char16_t>(little ? first | second << 8 : first << 8 | second);
    }
    return narrowText(std::u16string_view(wide));
}

// Lines end with a line feed, a carriage return and line feed, or a carriage return alone.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(trimmed(text.substr(start, end - start)));
        // A carriage return and line feed are skipped together, or each pair would add an empty
        // line and cut off continued values. At the end of the text the comparison is still
        // allowed and fails, and start moves past the end, which stops the loop.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

bool isHeader(const std::string& line) {
    return sameName(line, "REGEDIT4") || sameName(line, "Windows Registry Editor Version 5.00");
}

}  // namespace

RegistryDocument RegistryDocument::parse(const std::string& bytes) {
    std::vector<std::string> lines = linesOf(textOf(bytes));
    RegistryDocument document;
    RegistrySection* section = nullptr;
    for (size_t k = 0; k < lines.size(); ++k) {
        const std::string& content = lines[k];
        if (content.size() >= 2 && content.front() == '[' && content.back() == ']') {
            // Adding a section may move the earlier ones, but the pointer is renewed by the same
            // call. A heading that comes twice leads back to the first section, so the lines of
            // both end up together.
            section = &document.findOrAdd(content.substr(1, content.size() - 2));
        } else if (section == nullptr) {
            // Stays set once any line before the first key is neither empty nor a header.
            document.unplacedText = document.unplacedText || !(content.empty() || isHeader(content));
        } else if (!content.empty()) {
            RegistryEntry entry = parseEntry(content);
            while (k + 1 < lines.size() && continuesWith(entry, lines[k + 1])) {
                entry.data += "\n" + lines[++k];
            }
            section->entries.push_back(entry);
        }
    }
    return document;
}

// Values are put together from name and data, so changed data reaches the file; raw is used only
// for lines that are not values. Blank lines from the file are not kept, and each section gets one
// before its heading.
std::string RegistryDocument::serialize() const {
    std::string text = "REGEDIT4\n";
    for (const RegistrySection& section : sections) {
        text += "\n[" + section.key + "]\n";
        for (const RegistryEntry& entry : section.entries) {
            if (!entry.isValue) {
                appendLine(text, entry.raw);
            } else if (entry.name == "@") {
                appendLine(text, "@=" + entry.data);
            } else {
                appendLine(text, formatText(entry.name) + "=" + entry.data);
            }
        }
    }
    return text;
}

// The pointer holds only until a section is added or removed.
RegistrySection* RegistryDocument::find(const std::string& key) {
    for (RegistrySection& section : sections) {
        if (sameName(section.key, key)) {
            return &section;
        }
    }
    return nullptr;
}

// As long as sections are added through here, no two differ only in case.
RegistrySection& RegistryDocument::findOrAdd(const std::string& key) {
    if (RegistrySection* section = find(key)) {
        return *section;
    }
    sections.push_back(RegistrySection{key, {}});
    return sections.back();
}

bool RegistryDocument::remove(const std::string& key) {
    for (auto section = sections.begin(); section != sections.end(); ++section) {
        if (sameName(section->key, key)) {
            sections.erase(section);
            return true;
        }
    }
    return false;
}

// Lines that are not values are passed over. If a name stands twice in the section, the first one
// is used.
RegistryEntry* findValue(RegistrySection& section, const std::string& name) {
    for (RegistryEntry& entry : section.entries) {
        if (entry.isValue && sameName(entry.name, name)) {
            return &entry;
        }
    }
    return nullptr;
}

std::optional<uint32_t> parseNumber(const std::string& data) {
    const std::string prefix = "dword:";
    // One to eight digits, so the value cannot overflow 32 bits; dword:1e240 is read as 123456
    // just like dword:0001e240.
    if (data.size() <= prefix.size() || data.size() > prefix.size() + 8 || !sameName(data.substr(0, 6), prefix)) {
        return std::nullopt;
    }
    uint32_t value = 0;
    for (size_t k = prefix.size(); k < data.size(); ++k) {
        int digit = hexDigit(data[k]);
        if (digit < 0) {
            return std::nullopt;
        }
        value = (value << 4) | static_cast<uint32_t>(digit);
    }
    return value;
}

std::string formatNumber(uint32_t value) {
    char text[16];
    // Eight digits with leading zeros make 14 characters, which fit in the buffer with the closing
    // zero.
    std::snprintf(text, sizeof text, "dword:%08x", value);
    return text;
}

std::optional<std::string> parseText(const std::string& data) {
    if (data.size() < 2 || data.front() != '"') {
        return std::nullopt;
    }
    std::string value;
    size_t after = readQuoted(data, value);
    // The closing quote must be the last character. Text after it, or a quote that never closes,
    // makes the data malformed.
    if (after != data.size()) {
        return std::nullopt;
    }
    return value;
}

// The reverse of readQuoted(): C:\a becomes "C:\\a". serialize() uses it for the names of values
// as well.
std::string formatText(const std::string& value) {
    std::string text = "\"";
    for (char c : value) {
        if (c == '\\' || c == '"') {
            text += '\\';
        }
        text += c;
    }
    return text + "\"";
}
