#pragma once

#include "engine/reflect/Enum.h"

#include <cstdint>

namespace Scripts::Runtime::Analytics
{
    // Where the download of a remote picture stands.
    enum class RemoteSpriteStatus : int32_t
    {
        Idle = 0,
        Loading = 1,
        Loaded = 2,
        Failed = 3,
    };
} // namespace Scripts::Runtime::Analytics

template <> constexpr auto Engine::Reflect::DescribeEnum<Scripts::Runtime::Analytics::RemoteSpriteStatus>()
{
    using E = Scripts::Runtime::Analytics::RemoteSpriteStatus;
    return Enum<E>("RemoteSpriteStatus")
        .Value("Idle", E::Idle)
        .Value("Loading", E::Loading)
        .Value("Loaded", E::Loaded)
        .Value("Failed", E::Failed);
}
