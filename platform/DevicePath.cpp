#include "platform/DevicePath.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

bool isSeparator(char16_t c) {
    return c == u'\\' || c == u'/';
}

void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::string deviceRoot() {
    std::string root = environment("KORVALIS_ROOT");
    if (!root.empty()) {
        return root;
    }
    std::string data = environment("XDG_DATA_HOME");
    if (!data.empty()) {
        return data + "/korvalis";
    }
    return environment("HOME") + "/.local/share/korvalis";
}

std::string narrowText(const char16_t* text) {
    std::string out;
    if (text == nullptr) {
        return out;
    }
    for (size_t k = 0; text[k] != u'\0'; ++k) {
        uint32_t code = text[k];
        bool pairStart = code >= 0xD800 && code <= 0xDBFF;
        bool pairEnd = text[k + 1] >= 0xDC00 && text[k + 1] <= 0xDFFF;
        if (pairStart && pairEnd) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[k + 1] - 0xDC00);
            ++k;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;  // a lone half of a pair stands for nothing readable
        }
        appendUtf8(out, code);
    }
    return out;
}

std::optional<std::string> hostPathFor(const char16_t* devicePath) {
    if (devicePath == nullptr || !isSeparator(devicePath[0])) {
        return std::nullopt;
    }
    std::string path = deviceRoot();
    std::u16string component;
    for (size_t k = 1;; ++k) {
        char16_t c = devicePath[k];
        if (c != u'\0' && !isSeparator(c)) {
            component += c;
            continue;
        }
        if (component == u"..") {
            return std::nullopt;
        }
        if (!component.empty() && component != u".") {
            path += '/';
            path += narrowText(component.c_str());
        }
        component.clear();
        if (c == u'\0') {
            return path;
        }
    }
}
