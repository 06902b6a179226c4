/*
 * Puts the headless backend back to its start through one reset function per part, each defined
 * beside the state it clears.
 */
#include "platform/headless/Headless.h"

namespace headless {

namespace detail {

void resetClock();
void resetDisplay();
void resetMessageBoxes();
void resetSound();
void resetWindow();

}  // namespace detail

void reset() {
    detail::resetClock();
    detail::resetDisplay();
    detail::resetMessageBoxes();
    detail::resetSound();
    detail::resetWindow();
}

}  // namespace headless
