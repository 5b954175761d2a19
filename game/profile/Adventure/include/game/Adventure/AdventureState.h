#pragma once

#include <cstdint>

namespace Scripts::Runtime::Adventure
{
    // Where the player's adventure run stands; saved as its number.
    enum class AdventureState : int32_t
    {
        // No run; the last finished run's figures are kept.
        Uninitialized = 0,
        // Rolled (map, factions, figures, timer running) but its map not entered yet.
        Initialized = 1,
        // Its map was entered at least once.
        Started = 2,
    };
} // namespace Scripts::Runtime::Adventure
