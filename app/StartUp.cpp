#include "app/StartUp.h"

#include "persist/SettingsRecord.h"
#include "rules/GameBoard.h"

namespace {

// The card-backs sheet, which tells the number of themes, is not loaded yet.
constexpr int32_t kThemesWithoutCardBacks = 0;

}  // namespace

bool startUp() {
    createGameBoard();
    createSettingsRecord(kThemesWithoutCardBacks);
    settingsRecord().state = 1;
    return true;
}
