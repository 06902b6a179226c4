/*
 * Turns the program's device paths and UTF-16 text into what host file calls take, and UTF-8 back
 * into UTF-16. hostPathFor starts from deviceRoot, splits the device path at its separators and
 * passes each component it keeps through narrowText, which encodes with appendUtf8. It only builds
 * a string, so the file or folder named need not exist; makeDeviceRoot is what creates the root.
 * The environment is read again on each call, so changing it moves later paths.
 */
#include "platform/DevicePath.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// A session without HOME (a service, a cron job) still has a home folder in the user database.
std::string homeFolder() {
    std::string home = environment("HOME");
    if (home.empty()) {
        const passwd* user = ::getpwuid(::getuid());
        if (user != nullptr && user->pw_dir != nullptr) {
            home = user->pw_dir;
        }
    }
    return home;
}

bool isSeparator(char16_t c) {
    return c == u'\\' || c == u'/';
}

// Each byte after the first carries six bits under the mark 0x80, and the first byte's mark tells
// the length: 0x20AC becomes E2 82 AC.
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
    return homeFolder() + "/.local/share/korvalis";
}

bool makeDeviceRoot() {
    std::string root = deviceRoot();
    // With "/a/b/" parent_path would be "/a/b", and create_directories would make the root itself
    // without the private 0700 mode. Cut to "/a/b", the parent is "/a"; a lone "/" is kept.
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    std::error_code error;
    std::filesystem::path parent = std::filesystem::path(root).parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, error);
    }
    if (::mkdir(root.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    // mkdir also reports EEXIST for a plain file of that name, so only this check proves that a
    // folder is there.
    return std::filesystem::is_directory(root, error);
}

std::string narrowText(const char16_t* text) {
    return text == nullptr ? std::string() : narrowText(std::u16string_view(text));
}

std::string narrowText(std::u16string_view text) {
    std::string out;
    for (size_t k = 0; k < text.size(); ++k) {
        uint32_t code = text[k];
        bool pairStart = code >= 0xD800 && code <= 0xDBFF;
        bool pairEnd = k + 1 < text.size() && text[k + 1] >= 0xDC00 && text[k + 1] <= 0xDFFF;
        if (pairStart && pairEnd) {
            // Each half carries ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The extra step of k keeps the second half from being read again as a lone
            // one.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[k + 1] - 0xDC00);
            ++k;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;  // a lone half of a pair stands for nothing readable
        }
        appendUtf8(out, code);
    }
    return out;
}

std::u16string widenText(const std::string& text) {
    std::u16string out;
    for (size_t k = 0; k < text.size();) {
        auto lead = static_cast<unsigned char>(text[k]);
        // The count of bytes that must follow the lead byte, or -1 when the byte cannot start a
        // sequence, such as a stray 0x80.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        uint32_t code = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
        bool valid = extra >= 0 && k + static_cast<size_t>(extra) < text.size();
        for (int n = 1; valid && n <= extra; ++n) {
            auto next = static_cast<unsigned char>(text[k + static_cast<size_t>(n)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out += u'\uFFFD';
            // Only the lead byte is skipped, so a broken sequence does not swallow readable text
            // after it: E2 41 becomes U+FFFD and then "A".
            ++k;
            continue;
        }
        k += static_cast<size_t>(extra) + 1;
        if (code >= 0x10000) {
            // The reverse of the pairing in narrowText: 0x1F600 less 0x10000 is 0xF600, which
            // splits into D83D and DE00.
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::optional<std::string> hostPathFor(const char16_t* devicePath) {
    if (devicePath == nullptr || !isSeparator(devicePath[0])) {
        return std::nullopt;
    }
    std::string path = deviceRoot();
    std::u16string component;
    // Starts past the leading separator. The terminator closes a component just as a separator
    // does, so the last one goes through the same checks before the path is returned.
    for (size_t k = 1;; ++k) {
        char16_t c = devicePath[k];
        if (c != u'\0' && !isSeparator(c)) {
            component += c;
            continue;
        }
        // Refused wherever it stands, even in "\a\..\b", which would not leave the root.
        if (component == u"..") {
            return std::nullopt;
        }
        // Doubled or trailing separators and "." add nothing: "\Windows\\.\a.wav" gives
        // "<root>/Windows/a.wav", and "\" alone gives the root.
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
