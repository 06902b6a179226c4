#pragma once

#include <string>

// Lays out the device root as the installation does: the folders, an empty won-games file
// when there is none, and the "InstallDir" record. Everything else of the player's is left
// alone, and a second run changes nothing. False with a one-line reason when it cannot.
bool installDevice(std::string& problem);
