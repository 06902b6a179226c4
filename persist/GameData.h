#pragma once

// The only way the options, statistics and game lists reach and leave storage. Both may be
// called by the window procedure before the settings record exists.
void loadGameData();
void saveGameData();
