#pragma once

#include <string>

#include "rules/BasicCard.h"

// A card as text, rank then suit: "A23456789TJQK" and "CDSH" (suit 0 clubs, 1 diamonds,
// 2 spades, 3 hearts), so the ten of hearts is "TH". A joker is "JK"; anything else "??".
std::string cardText(const BasicCard& card);
