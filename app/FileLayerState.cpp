/*
 * Its destructor releases the held key and resets what the file layers remember, so the next
 * context starts afresh.
 */
#include "app/FileLayerState.h"

#include "persist/RegistrySettings.h"
#include "platform/InstallFolder.h"
#include "platform/Registry.h"
#include "platform/SaveFailures.h"

FileLayerState::~FileLayerState() {
    releaseHeldKey();
    forgetUnreadableRegistryReplaced();
    forgetSaveFailures();
    setDefaultInstallFolder();
    setInstallFolderKnown(false);
}
