#pragma once

// The rules of the game as the Rules pages show them: "%%" starts a heading, a line feed ends a
// line, and the pages wrap the rest at spaces.
extern const char kRulesText[];
