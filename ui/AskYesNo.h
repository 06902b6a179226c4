#pragma once

class Surface;

// A blocking Yes/No question over the current picture; it returns only when the player taps
// Yes (true) or No (false).
bool AskYesNo(Surface& surface, const char* text, const char* title);
