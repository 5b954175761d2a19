#pragma once

#include "game/UnitCards/UnitCard.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Cards::Units
{
    // An ability a card gains at a later level.
    struct LockedAbility
    {
        Scripts::Runtime::Units::UnitAbilityStats AbilityStats;
        int32_t UnlockLevel = 0;
    };

    // The same ability id, and chance, value and power each less than 0.001 apart.
    bool SameAbility(const Scripts::Runtime::Units::UnitAbilityStats& a,
                     const Scripts::Runtime::Units::UnitAbilityStats& b);

    // The abilities the levels after `currentLevel` up to `maxLevel` grant that the card does not
    // hold now, each once with the first level that grants it.
    std::vector<LockedAbility> GetFutureAbilities(const Scripts::Cards::UnitCard& card, int32_t currentLevel,
                                                  int32_t maxLevel);
} // namespace Scripts::Runtime::Cards::Units
