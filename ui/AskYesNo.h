#pragma once

class Surface;

// A blocking Yes/No question over the current picture; it returns only when the player taps
// Yes (true) or No (false), or answers with the keys: Y or Enter for Yes, N or Escape for No.
bool AskYesNo(Surface& surface, const char* text, const char* title);
