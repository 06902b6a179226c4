#pragma once

// The texts a list box owns and its providers hand over: each is a block of its own, made by
// NewListText and given back with ReleaseListText.

// A copy of the text; null for a null text or when the copy cannot be allocated (reported).
char* NewListText(const char* text);

// Null is allowed.
void ReleaseListText(char* text);
