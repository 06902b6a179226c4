#include "board/DealAnimation.h"

// The deal animation arrives with the board view; until then the dealt cards simply lie there.
void startDealAnimation(GameBoard&) {}
