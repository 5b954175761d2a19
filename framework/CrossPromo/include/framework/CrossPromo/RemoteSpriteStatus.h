/*
 * Names the stages of a picture's load and describes them for reflection under the same names.
 */
#pragma once

#include "engine/reflect/Enum.h"

#include <cstdint>

namespace Korvel::Framework::CrossPromo
{
    // Where the download of a remote picture stands.
    enum class RemoteSpriteStatus : int32_t
    {
        // Both before the first load and after an unload.
        Idle = 0,
        Loading = 1,
        Loaded = 2,
        // The reason is in RemoteSprite::LastError, and the next fetch starts a new load.
        Failed = 3,
    };
} // namespace Korvel::Framework::CrossPromo

template <> constexpr auto Engine::Reflect::DescribeEnum<Korvel::Framework::CrossPromo::RemoteSpriteStatus>()
{
    using E = Korvel::Framework::CrossPromo::RemoteSpriteStatus;
    return Enum<E>("RemoteSpriteStatus")
        .Value("Idle", E::Idle)
        .Value("Loading", E::Loading)
        .Value("Loaded", E::Loaded)
        .Value("Failed", E::Failed);
}
