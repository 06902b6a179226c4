#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A mono 16-bit PCM WAV file's bytes.
std::string waveFileBytes(const std::vector<int16_t>& samples, int rate);
