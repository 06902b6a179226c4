#include "ui/MessageBox.h"

// The game's own message box is drawn once the fonts exist; until then it shows nothing.
void ShowMessageBox(Surface&, const char*, const char*, int32_t, int32_t) {}
