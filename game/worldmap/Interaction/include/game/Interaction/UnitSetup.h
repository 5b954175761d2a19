#pragma once

#include "game/UnitCards/UnitCard.h"

#include <cstdint>

namespace Scripts::Runtime::Interaction
{
    // One authored enemy stack of a map battle: the card, its level and how many slots it fills.
    struct UnitSetup
    {
        Scripts::Cards::UnitCardReference Unit;
        int32_t Level = 1;
        int32_t SlotCount = 1;
    };
} // namespace Scripts::Runtime::Interaction
