#pragma once

#include <string>

// Lays out the device root as the installation does: the sounds in \Windows, the pictures in
// the install folder, an empty won-games file when there is none, and the "InstallDir" record.
// Everything else of the player's is left alone, and a second run changes nothing. False with
// a one-line reason when it cannot.
bool installDevice(const std::string& assetsFolder, std::string& problem);

// The same from the assets of this program: see assetsFolder.
bool installDevice(std::string& problem);

// Where an installed program keeps the assets: <prefix>/share/korvalis beside the programs'
// folder (<prefix>/bin, or <prefix>/games in the Debian package), when that folder exists;
// otherwise the build folder that made them, so the programs also run from the build tree.
std::string assetsFolderFor(const std::string& executable, const std::string& buildFolder);

// The folder for the running program.
std::string assetsFolder();

// Whether a file the installation lays out is missing from the device root: a sound, a
// picture or the won-games file (a missing or empty root lacks them all). The game then runs
// the installation again at start, so a damaged root mends itself.
bool deviceLacksInstalledFiles(const std::string& assetsFolder);
bool deviceLacksInstalledFiles();
