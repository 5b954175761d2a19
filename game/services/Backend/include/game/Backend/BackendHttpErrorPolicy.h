#pragma once

#include <cstdint>

namespace Scripts::Runtime::Backend
{
    // How a route's failure reaches its caller, chosen per route.
    enum class BackendHttpErrorPolicy : uint8_t
    {
        // Logged; the call gives its default result.
        Silent = 0,
        // Logged; the caught error goes to the caller.
        Throw = 1,
        // Logged; the game waits behind the retry prompt until the player retries.
        BlockAndRetry = 2,
    };

    // The resolver's verdict on one failure.
    enum class BackendHttpErrorResolution : uint8_t
    {
        ReturnDefault = 0,
        Rethrow = 1,
        Retry = 2,
    };
} // namespace Scripts::Runtime::Backend
