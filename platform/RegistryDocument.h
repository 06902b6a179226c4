#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The registry file in the REGEDIT4 text format of registry exports, so a person can read and
// edit it; the UTF-16 files of version 5 exports are read too. Sections are keys; each value line
// is "name"=data. Lines the program does not understand are kept as they stand, so a write never
// loses what someone put there inside a key.
struct RegistryEntry {
    bool isValue = false;
    std::string name;  // unescaped; "@" for a key's default value
    std::string data;  // the text after '=', as it stands in the file
    std::string raw;   // the whole line, for lines that are not values
};

struct RegistrySection {
    std::string key;  // as in the brackets, e.g. HKEY_LOCAL_MACHINE\SOFTWARE\...
    std::vector<RegistryEntry> entries;
};

struct RegistryDocument {
    std::vector<RegistrySection> sections;
    // Text before the first key other than the header: a write would not keep it.
    bool unplacedText = false;

    // Reads as much as can be read; a damaged line is kept as it is and never stops the rest.
    static RegistryDocument parse(const std::string& bytes);
    std::string serialize() const;

    RegistrySection* find(const std::string& key);
    RegistrySection& findOrAdd(const std::string& key);
    bool remove(const std::string& key);
};

RegistryEntry* findValue(RegistrySection& section, const std::string& name);

// "dword:0001e240": the number; nothing when the data is of another type or malformed.
std::optional<uint32_t> parseNumber(const std::string& data);
std::string formatNumber(uint32_t value);

// "\"text\"" with \\ and \" escaped; nothing when the data is not a text.
std::optional<std::string> parseText(const std::string& data);
std::string formatText(const std::string& value);

// Registry names compare without regard to case, as on the handheld.
bool sameName(const std::string& a, const std::string& b);
