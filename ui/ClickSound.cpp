#include "ui/ClickSound.h"

#include "persist/SettingsRecord.h"
#include "sound/PlaySound.h"

namespace {

constexpr int32_t kClickSound = 1;

}  // namespace

void playClickSound() {
    playSound(kClickSound, settingsRecord().soundEnabled != 0);
}
