#pragma once

#include <cstdint>

namespace Korvel::Tracking::Versions
{
    // The payload of APP_VERSION_UPDATED: the running build number and the one updated from.
    struct AppUpdate
    {
        int32_t CurrentVersion = 0;
        int32_t FromVersion = 0;
    };
} // namespace Korvel::Tracking::Versions
