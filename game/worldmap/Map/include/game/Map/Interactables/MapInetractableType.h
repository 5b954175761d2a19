#pragma once

#include <cstdint>

namespace Scripts::Runtime::Map::Interactables
{
    // What a map object is (flags; the name is spelled so in saved data and tools).
    enum class MapInetractableType : int32_t
    {
        Other = 0,
        Battle = 1,
        Resource = 2,
        Chest = 4,
        Building = 8,
        Portal = 16,
    };

    enum class InteractableBuildingType : int32_t
    {
        Castle = 0,
        Mine = 1,
        Shrine = 2,
        Gate = 3,
        Other = 4,
    };

    // None is 11, not 0.
    enum class MineType : int32_t
    {
        Gold = 1,
        Gem = 2,
        Wood = 3,
        Ore = 4,
        Iron = 5,
        Acid = 6,
        Sulphur = 7,
        Amber = 8,
        Ruby = 9,
        Diamond = 10,
        None = 11,
    };

    enum class ShrineType : int32_t
    {
        Xp = 1,
        Spell = 2,
    };
} // namespace Scripts::Runtime::Map::Interactables
