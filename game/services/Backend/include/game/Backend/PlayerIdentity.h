#pragma once

#include <string>

namespace Scripts::Runtime::Backend
{
    // Who the backend calls are made for; the client reads only the bearer token.
    struct PlayerIdentity
    {
        std::string DeviceId;
        std::string PlayerId;
        std::string Token;
    };
} // namespace Scripts::Runtime::Backend
