#include "platform/Registry.h"


#include "platform/AtomicReplace.h"
#include "platform/DevicePath.h"
#include "platform/Files.h"
#include "platform/RegistryDocument.h"

// Holds the section's name and not a pointer to it, because adding or removing sections can move
// the others in memory. Each use looks the section up again.
struct RegistryKey {
    std::string name;  // the section's key, with the root in front
    // Belongs to this handle alone. Another handle's flush writes these changes too, but leaves
    // the mark set, so this one writes once more.
    bool changed = false;
};

namespace {

// The file is read afresh when a key is opened while no other is, so a person's edits are
// seen and no open key's changes are lost.
RegistryDocument gDocument;
// Counts handles, not keys: the same key opened twice counts as two.
int gOpenKeys = 0;

// Far more than the program and a person's notes ever put there; a larger file is no registry.
constexpr size_t kMostRegistryBytes = 4u << 20;

// The file held what the document could not take, or could not be read at all: its bytes are
// kept beside it before a write replaces it.
bool gFileNotTaken = false;

// A write replaced such a file: the stored configuration was lost, and start-up says so.
bool gUnreadableReplaced = false;

std::string sectionName(const char16_t* path) {
    return "HKEY_LOCAL_MACHINE\\" + narrowText(path);
}

void readDocument() {
    if (gOpenKeys > 0) {
        return;
    }
    std::string text;
    HostFileRead read = readPlainHostFile(registryFilePath(), kMostRegistryBytes, text);
    gDocument = RegistryDocument::parse(text);
    // Text before the first key counts as well, since serialize() does not write it.
    gFileNotTaken = read == HostFileRead::refused || gDocument.unplacedText;
}

bool writeDocument() {
    makeDeviceRoot();
    if (gFileNotTaken) {
        keepBadCopy(registryFilePath());
    }
    bool written = replaceHostFile(registryFilePath(), gDocument.serialize());
    gUnreadableReplaced = gUnreadableReplaced || (gFileNotTaken && written);
    gFileNotTaken = gFileNotTaken && !written;
    return written;
}

// Null when the key, its section, the name or the value is missing. The pointer leads into the
// document and holds only until entries or sections are added or removed.
RegistryEntry* valueOf(RegistryKey* key, const char16_t* name) {
    RegistrySection* section = key != nullptr ? gDocument.find(key->name) : nullptr;
    return section != nullptr && name != nullptr ? findValue(*section, narrowText(name)) : nullptr;
}

bool setData(RegistryKey* key, const char16_t* name, const std::string& data) {
    if (key == nullptr || name == nullptr) {
        return false;
    }
    // Brings the section back if the key was deleted while this handle was open.
    RegistrySection& section = gDocument.findOrAdd(key->name);
    std::string valueName = narrowText(name);
    RegistryEntry* entry = findValue(section, valueName);
    if (entry == nullptr) {
        section.entries.push_back(RegistryEntry{true, valueName, data, ""});
    } else {
        entry->data = data;
    }
    // Set even when the new data equals the old, so the next flush writes in that case too.
    key->changed = true;
    return true;
}

}  // namespace

std::string registryFilePath() {
    return deviceRoot() + "/registry.reg";
}

RegistryKey* openRegistryKey(const char16_t* path) {
    if (path == nullptr) {
        return nullptr;
    }
    readDocument();
    std::string name = sectionName(path);
    if (gDocument.find(name) == nullptr) {
        return nullptr;
    }
    ++gOpenKeys;
    return new RegistryKey{name};
}

RegistryKey* createRegistryKey(const char16_t* path) {
    if (path == nullptr) {
        return nullptr;
    }
    readDocument();
    std::string name = sectionName(path);
    bool made = gDocument.find(name) == nullptr;
    gDocument.findOrAdd(name);
    ++gOpenKeys;
    // A key just made starts out as changed, so that closing it writes the section even if no
    // value was ever set.
    return new RegistryKey{name, made};
}

// On failure the caller's value is left as it was, so it can hold a default beforehand.
bool queryRegistryNumber(RegistryKey* key, const char16_t* name, int32_t& value) {
    RegistryEntry* entry = valueOf(key, name);
    std::optional<uint32_t> number = entry != nullptr ? parseNumber(entry->data) : std::nullopt;
    if (!number) {
        return false;
    }
    // The stored 32 bits are taken as signed: dword:ffffffff reads as -1, and setRegistryNumber()
    // writes -1 back the same way.
    value = static_cast<int32_t>(*number);
    return true;
}

bool queryRegistryText(RegistryKey* key, const char16_t* name, std::u16string& value) {
    RegistryEntry* entry = valueOf(key, name);
    std::optional<std::string> text = entry != nullptr ? parseText(entry->data) : std::nullopt;
    if (!text) {
        return false;
    }
    value = widenText(*text);
    return true;
}

bool setRegistryNumber(RegistryKey* key, const char16_t* name, int32_t value) {
    return setData(key, name, formatNumber(static_cast<uint32_t>(value)));
}

bool setRegistryText(RegistryKey* key, const char16_t* name, const char16_t* value) {
    return value != nullptr && setData(key, name, formatText(narrowText(value)));
}

bool deleteRegistryValue(RegistryKey* key, const char16_t* name) {
    RegistrySection* section = key != nullptr ? gDocument.find(key->name) : nullptr;
    if (section == nullptr || name == nullptr) {
        return false;
    }
    std::string valueName = narrowText(name);
    for (auto entry = section->entries.begin(); entry != section->entries.end(); ++entry) {
        if (entry->isValue && sameName(entry->name, valueName)) {
            // Erasing makes the iterator invalid, so the loop must be left at once.
            section->entries.erase(entry);
            key->changed = true;
            return true;
        }
    }
    return false;
}

bool flushRegistryKey(RegistryKey* key) {
    if (key == nullptr) {
        return false;
    }
    if (!key->changed) {
        return true;
    }
    key->changed = false;
    return writeDocument();
}

bool closeRegistryKey(RegistryKey* key) {
    bool written = flushRegistryKey(key);
    if (key != nullptr) {
        // Lowered only after the write, which still needs the document as this key changed it.
        --gOpenKeys;
    }
    delete key;
    return written;
}

bool deleteRegistryKey(const char16_t* path) {
    if (path == nullptr) {
        return false;
    }
    readDocument();
    // An absent key gives false without a write. The write also carries changes other open keys
    // have not flushed yet.
    return gDocument.remove(sectionName(path)) && writeDocument();
}

bool unreadableRegistryReplaced() {
    return gUnreadableReplaced;
}

void forgetUnreadableRegistryReplaced() {
    gUnreadableReplaced = false;
}
