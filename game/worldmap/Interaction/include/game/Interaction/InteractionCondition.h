#pragma once

#include <cstdint>

namespace Scripts::Runtime::Interaction
{
    // When a conditional after-step acts.
    enum class InteractionCondition : int32_t
    {
        NoCondition = 0,
        // The results hold a pick-up.
        WasPicked = 1,
        // The results hold a battle the player won.
        BattleWon = 2,
    };
} // namespace Scripts::Runtime::Interaction
