#pragma once

#include <cstdint>

namespace Scripts::Runtime::Map
{
    // The class of a dungeon or of a map promotion.
    enum class DungeonClass : int32_t
    {
        Bronze = 0,
        Silver = 1,
        Gold = 2,
        Platinum = 3,
        Rudoridad = 4,
        Pantheon = 5,
        Avalon = 6,
    };
} // namespace Scripts::Runtime::Map
