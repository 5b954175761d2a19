#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>

namespace Scripts::Runtime::Settings
{
    // What an adventure gives at one arena rank.
    struct AdventureRankConfiguration
    {
        int32_t ArenaRank = 0;
        // The reward rank of chests won or opened in an adventure.
        int32_t AdventureRank = 0;
        // Factor on the amounts of the map's resource pick-ups.
        float ResourceModifier = 1;
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::AdventureRankConfiguration>()
{
    using T = Scripts::Runtime::Settings::AdventureRankConfiguration;
    return Record<T>("AdventureRankConfiguration")
        .Field("ArenaRank", &T::ArenaRank)
        .Field("AdventureRank", &T::AdventureRank)
        .Field("ResourceModifier", &T::ResourceModifier);
}
