/*
 * Owns the single pixel buffer. Allocating again keeps the existing one and its pixels; a new one
 * starts zeroed, and lack of memory gives false instead of an exception.
 */
#include "platform/BackBuffer.h"

#include <new>

namespace {

uint16_t* gBackBuffer = nullptr;

}  // namespace

bool allocateBackBuffer() {
    if (gBackBuffer == nullptr) {
        gBackBuffer = new (std::nothrow) uint16_t[kBackBufferPixels]();
    }
    return gBackBuffer != nullptr;
}

void freeBackBuffer() {
    delete[] gBackBuffer;
    gBackBuffer = nullptr;
}

uint16_t* backBuffer() {
    return gBackBuffer;
}
