/*
 * Accepts requests about the task bar and does nothing with them.
 */
#include "platform/TaskBar.h"

void setTaskBarVisible(bool) {}
