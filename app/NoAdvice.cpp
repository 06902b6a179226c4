#include "app/Advice.h"

// The page has no solver: its library is not built for the browser.
std::unique_ptr<Advice> makeAdvice() {
    return nullptr;
}
