#pragma once

#include "engine/reflect/Describe.h"
#include "game/Adventure/AdventureStats.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::Adventure
{
    // What a rolled run is: its id, map, arena, difficulty and the factions it bars.
    class AdventureInfo
    {
    public:
        // A new GUID text for every rolled run; its id in messages and analytics.
        std::string AdventureGuid;
        int32_t MapId = 0;
        // The highest arena reached when the run was rolled.
        int32_t ArenaRank = 0;
        ::Scripts::Runtime::Adventure::AdventureStats AdventureStats;
        // Ids of the factions whose units may not be played in the run (at most three).
        std::vector<int32_t> RestrictedFractions;
    };
} // namespace Scripts::Runtime::Adventure

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Adventure::AdventureInfo>()
{
    using T = Scripts::Runtime::Adventure::AdventureInfo;
    return Record<T>("AdventureInfo")
        .Field("AdventureGuid", &T::AdventureGuid)
        .Field("MapId", &T::MapId)
        .Field("ArenaRank", &T::ArenaRank)
        .Field("AdventureStats", &T::AdventureStats)
        .Field("RestrictedFractions", &T::RestrictedFractions);
}
