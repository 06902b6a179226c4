/*
 * Switches the headless platform's frame keeping on and off; the end of an inner object switches
 * it off for an outer one too.
 */
#include "tests/board/PresentedFrames.h"

#include "platform/headless/Headless.h"

PresentedFrames::PresentedFrames() {
    headless::keepPresentedFrames(true);
}

PresentedFrames::~PresentedFrames() {
    headless::keepPresentedFrames(false);
}

const std::vector<std::vector<uint16_t>>& PresentedFrames::frames() const {
    return headless::presentedFrames();
}
