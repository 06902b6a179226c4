#pragma once

#include <cstdint>

// The five application states, the first field of the settings record.
enum class AppState : uint32_t {
    splash = 1,
    dealRequested = 2,
    dealing = 3,
    playing = 4,
    won = 5,
};
