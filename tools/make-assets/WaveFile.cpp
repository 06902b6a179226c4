/*
 * Builds a WAV file in memory as a 44-byte header followed by the samples, each number written
 * lowest byte first by shifting, whatever the machine's own byte order.
 */
#include "tools/make-assets/WaveFile.h"

namespace {

void appendLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) {
        out += static_cast<char>((value >> (8 * k)) & 0xFF);
    }
}

}  // namespace

std::string waveFileBytes(const std::vector<int16_t>& samples, int rate) {
    auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string file = "RIFF";
    // This size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
    // data chunk's header, then the samples.
    appendLittleEndian(file, 36 + dataBytes, 4);
    file += "WAVEfmt ";
    appendLittleEndian(file, 16, 4);                          // the format chunk's size
    appendLittleEndian(file, 1, 2);                           // plain PCM
    appendLittleEndian(file, 1, 2);                           // one channel
    appendLittleEndian(file, static_cast<uint32_t>(rate), 4);
    // Bytes per second: 44100 at a rate of 22050.
    appendLittleEndian(file, static_cast<uint32_t>(rate) * 2, 4);
    appendLittleEndian(file, 2, 2);                           // bytes per frame
    appendLittleEndian(file, 16, 2);                          // bits per sample
    file += "data";
    appendLittleEndian(file, dataBytes, 4);
    for (int16_t sample : samples) {
        appendLittleEndian(file, static_cast<uint16_t>(sample), 2);
    }
    return file;
}
