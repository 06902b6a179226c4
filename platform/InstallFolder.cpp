/*
 * Keeps the install folder in a fixed buffer, with a separate flag for whether it was found on
 * record. Setting the folder does not touch the flag; the caller sets both.
 */
#include "platform/InstallFolder.h"

namespace {

char16_t gInstallFolder[kInstallFolderCharacters] = {};
bool gKnown = false;

bool copyFolder(const char16_t* folder) {
    int length = 0;
    while (folder[length] != u'\0') {
        // The length is measured before anything is copied, so a folder that is too long leaves
        // the old one whole. 127 characters fit with the closing null; the 128th makes it fail.
        if (++length >= kInstallFolderCharacters) {
            return false;
        }
    }
    for (int k = 0; k <= length; ++k) {
        gInstallFolder[k] = folder[k];
    }
    return true;
}

}  // namespace

void setDefaultInstallFolder() {
    copyFolder(u"\\Program Files\\Tarnwick Software\\Korvalis");
}

const char16_t* installFolder() {
    return gInstallFolder;
}

bool setInstallFolder(const char16_t* folder) {
    return folder != nullptr && copyFolder(folder);
}

bool installFolderKnown() {
    return gKnown;
}

void setInstallFolderKnown(bool known) {
    gKnown = known;
}
