#pragma once

// The handheld's task bar; the desktop has none to show or hide.
void setTaskBarVisible(bool visible);
