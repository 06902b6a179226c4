#pragma once

#include <string>

// Lays out the device root as the installation does: the sounds in \Windows, the pictures in
// the install folder, an empty won-games file when there is none, and the "InstallDir" record.
// Everything else of the player's is left alone, and a second run changes nothing. False with
// a one-line reason when it cannot; what can be laid out still is, the record above all.
bool installDevice(const std::string& assetsFolder, std::string& problem);

// The same from the assets of this program: see assetsFolder.
bool installDevice(std::string& problem);

// Where an installed program keeps the assets: <prefix>/share/korvalis beside the programs'
// folder (<prefix>/bin, or <prefix>/games in the Debian package), when that folder exists;
// otherwise the build folder that made them, so the programs also run from the build tree.
std::string assetsFolderFor(const std::string& executable, const std::string& buildFolder);

// The folder for the running program.
std::string assetsFolder();

// Whether something the installation lays out is missing from the device root: a sound, a
// picture, the won-games file, or the "InstallDir" record (gone with a registry file that was
// deleted or cannot be read). A missing or empty root lacks them all.
bool deviceLacksInstalledFiles(const std::string& assetsFolder);
bool deviceLacksInstalledFiles();

// What the game does at start, so a new player's first start just works and a damaged root
// mends itself: the installation, when the root lacks anything of it. The registry file that
// could not be read is kept beside the new one as registry.reg.bad. False with the reason
// when the installation failed.
bool mendDevice(std::string& problem);
