#include "app/KeyPath.h"

#include "persist/SettingsRecord.h"
#include "ui/MenuBar.h"

bool offerKey(int32_t code, uint8_t& redrawUnderMenu) {
    if (settingsRecord().state == AppState::splash) {
        return false;
    }
    MenuBar& bar = menuBar();
    const Menu* before = bar.openTitle();
    if (!bar.keyDown(code)) {
        return false;
    }
    // The bar draws over the picture it finds: a dropdown that gave way to another one is
    // drawn over first, as after a tap on another title.
    const Menu* after = bar.openTitle();
    if (bar.activePanel == nullptr && after != nullptr && after != before && before != nullptr) {
        redrawUnderMenu = 1;
    }
    return true;
}
