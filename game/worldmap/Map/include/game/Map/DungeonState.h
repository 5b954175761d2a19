#pragma once

#include <cstdint>

namespace Scripts::Runtime::Map
{
    // How far the player has come with a dungeon or a map promotion.
    enum class DungeonState : int32_t
    {
        Inaccessible = 0,
        Locked = 1,
        Unlocked = 2,
        Finished = 3,
    };
} // namespace Scripts::Runtime::Map
