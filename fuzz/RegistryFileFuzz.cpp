// Any bytes as the registry file: reading never crashes, and what is written back reads the
// same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/RegistryDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    RegistryDocument document = RegistryDocument::parse(text);
    for (RegistrySection& section : document.sections) {
        for (RegistryEntry& entry : section.entries) {
            if (entry.isValue) {
                parseNumber(entry.data);
                parseText(entry.data);
                findValue(section, entry.name);
            }
        }
    }
    std::string written = document.serialize();
    if (RegistryDocument::parse(written).serialize() != written) {
        std::abort();
    }
    return 0;
}
