#pragma once

#include <cstdint>

class Advice;
class GameBoard;
class GameContext;

// A key a desktop adds to the handheld's buttons, acted on in its place among the other keys:
// a pile named in the standard notation ('1' to '8', 'A' to 'D', 'H'), as a tap on that pile;
// F1, "Can I still win?"; F2, a hint; F5, the rest of the game played out by the solver; F6,
// back to the latest position that can still be won. They are ignored on the splash and while
// a menu or a panel is up (a box drops them itself). Other keys mean nothing here.
void actOnDesktopKey(GameContext& context, GameBoard& game, int32_t code);

// Escape (the handheld's button A) with a card or run picked up, in play with the board in
// view: a tap on the pile it was picked up from puts it back, with the click a second tap
// makes. True when it did; otherwise Escape suspends, as the button always did.
bool putBackPickedUpCards(GameBoard& game);

// A key or a press of the stylus while the solver plays the game out stops it, and does
// nothing else: true when it did.
bool stopPlayingOut(Advice* advice, GameBoard& game);

// Once a frame, after its keys: the solver's mailbox is looked into.
void followAdvice(Advice* advice, GameBoard& game);
