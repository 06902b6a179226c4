#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "graphics/BitmapWriter.h"
#include "graphics/Surface.h"
#include "platform/BackBuffer.h"

// FNV-1a over the back buffer's bytes.
inline uint32_t frameHash() {
    const auto* bytes = reinterpret_cast<const uint8_t*>(backBuffer());
    uint32_t hash = 2166136261u;
    for (int32_t k = 0; k < kBackBufferPixels * 2; ++k) {
        hash = (hash ^ bytes[k]) * 16777619u;
    }
    return hash;
}

// A frame that is not the one it was: the new one is written beside the test's temporary files,
// to be looked at and, if it is right, its hash taken as the new golden one.
inline void expectGoldenFrame(uint32_t golden, const std::string& name) {
    uint32_t hash = frameHash();
    if (hash != golden) {
        std::string path = testing::TempDir() + name + ".bmp";
        WriteBitmapFile(GetScreenSurface(), path);
        ADD_FAILURE() << "the frame changed: new hash 0x" << std::hex << hash << ", written to " << path;
    }
}
