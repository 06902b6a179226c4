#pragma once

#include <cstdint>

// Milliseconds since an arbitrary start. The count wraps at 32 bits: callers take the
// difference of two readings as unsigned and compare it as a signed number.
uint32_t GetTickCount();

// Gives the processor away for at least the given time; 0 only yields.
void Sleep(uint32_t milliseconds);
