#pragma once

#include "game/Settings/DungeonClass.h"

#include <cstdint>

namespace Scripts::Runtime::Dungeons
{
    class DungeonClassExtensions
    {
    public:
        // The campaign a class of dungeons belongs to; std::out_of_range for another value.
        static int32_t GetCampaignId(Map::DungeonClass dungeonClass);
    };
} // namespace Scripts::Runtime::Dungeons
