#pragma once

// The folder of the program's data files, without a trailing separator: at most 127
// characters. Start-up replaces the default with the folder the installation recorded.
constexpr int kInstallFolderCharacters = 128;

void setDefaultInstallFolder();
const char16_t* installFolder();

// Takes the recorded folder; false, changing nothing, when it does not fit.
bool setInstallFolder(const char16_t* folder);

// Whether the installation's record of the folder was found.
bool installFolderKnown();
void setInstallFolderKnown(bool known);
