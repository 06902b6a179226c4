#pragma once

#include <cstdint>

class Card;

// The program's shuffle: the handheld runtime's generator seeded once with the seed, then 21 passes of a riffle and a cut, drawing from
// the generator in a fixed order so a seed always gives the same order on every machine.
void shuffleCards(Card** cards, int32_t count, uint32_t seed);
