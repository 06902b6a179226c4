#include "persist/GameData.h"

// The registry file and the won-games file are not read or written yet.
void loadGameData() {}

void saveGameData() {}
