/*
 * Copies and frees list texts as new[] blocks; a failed allocation shows an error box and returns
 * null, so callers must check the result.
 */
#include "controls/ListText.h"

#include <cstring>
#include <new>

#include "foundation/ErrorBox.h"

char* NewListText(const char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    size_t size = std::strlen(text) + 1;
    char* copy = new (std::nothrow) char[size];
    if (copy == nullptr) {
        ErrorBox("in NewListText: new cannot allocate text");
        return nullptr;
    }
    std::memcpy(copy, text, size);
    return copy;
}

void ReleaseListText(char* text) {
    delete[] text;
}
