/*
 * Keeps the install folder's path in one shared buffer, which is empty until it is set.
 */
#include "persist/InstallFolder.h"

namespace {

char16_t gInstallFolder[kInstallFolderCharacters] = {};

}  // namespace

void setDefaultInstallFolder() {
    const char16_t* folder = u"\\Program Files\\Tarnwick Software\\Korvalis";
    int k = 0;
    // Stops one short, leaving room for the closing null.
    for (; folder[k] != u'\0' && k < kInstallFolderCharacters - 1; ++k) {
        gInstallFolder[k] = folder[k];
    }
    gInstallFolder[k] = u'\0';
}

const char16_t* installFolder() {
    return gInstallFolder;
}
