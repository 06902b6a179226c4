/*
 * Looks up the sound setting at each click, so a change counts from the next.
 */
#include "ui/ClickSound.h"

#include "persist/SettingsRecord.h"
#include "sound/PlaySound.h"

void playClickSound() {
    playSound(SoundId::click, settingsRecord().soundEnabled != 0);
}
