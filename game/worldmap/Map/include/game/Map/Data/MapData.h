#pragma once

#include "engine/core/Vector3.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Map::Data
{
    // The player's saved progress on one map.
    struct MapData
    {
        int32_t MapId = 0;
        Engine::Vector3 LastPlayerPosition;
        // Objects of the map that count toward its progress.
        int32_t ProgresInteractablesCount = 0;
        // Active ids that do not count toward progress.
        int32_t ProgressIgnore = 0;
        std::vector<int32_t> ActiveInteractables;
        // Indices of the claimed progress rewards, in claim order.
        std::vector<int32_t> ProgressRewardsClaimed;
        bool IsPlayerInWater = false;
        bool IsNew = false;
        // False for a placeholder written when a map is unlocked before it was ever entered.
        bool IsValid = true;

        // 0 to 1; 0 for a record whose ratio cannot be computed (nothing counted and as many
        // active ids as ignored ones), so no star is ever earned by a division of zero by zero.
        float Progress() const;
        int32_t ProgressStars() const;
    };
} // namespace Scripts::Runtime::Map::Data

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::Data::MapData>()
{
    using T = Scripts::Runtime::Map::Data::MapData;
    return Record<T>("MapData")
        .Field("MapId", &T::MapId)
        .Field("LastPlayerPosition", &T::LastPlayerPosition)
        .Field("ProgresInteractablesCount", &T::ProgresInteractablesCount)
        .Field("ProgressIgnore", &T::ProgressIgnore)
        .Field("ActiveInteractables", &T::ActiveInteractables)
        .Field("ProgressRewardsClaimed", &T::ProgressRewardsClaimed)
        .Field("IsPlayerInWater", &T::IsPlayerInWater)
        .Field("IsNew", &T::IsNew)
        .Field("IsValid", &T::IsValid);
}
