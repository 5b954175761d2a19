#pragma once

#include "framework/MetaCards/GameCardInstance.h"
#include "game/UnitCards/LockedAbility.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/UnitDynamicStats.h"

#include <vector>

namespace Scripts::Runtime::Cards::Units
{
    // A unit card the player owns: the definition (the variant's card once promoted), its saved
    // state and what its next level takes.
    class ZelvanUnitCard
        : public Korvel::Framework::MetaCards::GameCardInstance<Scripts::Cards::UnitCard,
                                                                Scripts::Runtime::Units::UnitStats, UnitDynamicStats>
    {
    public:
        // The abilities of the stored level.
        const std::vector<Scripts::Runtime::Units::UnitAbilityStats>& GetCurrentAbilities() const
        {
            return CurrentAtributes().Abilities;
        }

        // The abilities the levels up to the top one grant that the card does not hold now.
        std::vector<LockedAbility> GetFutureAbilities() const
        {
            const int32_t top = UpgradeDetails() != nullptr ? UpgradeDetails()->MaxLevel() : 0;
            return Units::GetFutureAbilities(*Card(), CurrentStats()->Level(), top);
        }
    };
} // namespace Scripts::Runtime::Cards::Units
