/*
 * Finds the first ability entry of a given type, or null without one.
 */
#include "game/Units/UnitStats.h"

#include "game/Units/UnitCardAbility.h"
#include "game/Units/UnitCardAbilityType.h"

namespace Scripts::Runtime::Units
{
    const UnitAbilityStats* UnitStats::GetAbility(const UnitCardAbilityType* type) const
    {
        // The result points into Abilities, so changing that container can leave it dangling.
        for (const UnitAbilityStats& entry : Abilities)
            if (const UnitCardAbility* ability = entry.Ability; ability != nullptr && Equals(ability->Type.Get(), type))
                return &entry;
        return nullptr;
    }
} // namespace Scripts::Runtime::Units
