#pragma once

class GameBoard;

// The keys a desktop adds to the handheld's buttons, acted on at the start of a frame as the
// other key commands are: the piles named in the standard notation, each as a tap on that
// pile; F1, "Can I still win?"; F2, a hint. They are ignored on the splash and while a menu
// or a panel is up (a box drops them itself). Then the solver's mailbox is looked into.
void actOnDesktopKeys(GameBoard& game);
