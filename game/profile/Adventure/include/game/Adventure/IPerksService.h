#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Currencies/CurrencyChange.h"
#include "game/Heroes/Fraction.h"
#include "game/Rewards/Perk.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Adventure
{
    // The adventure's perks: the run's perks, the ones offered in the main popup, rolling them
    // and their prices.
    class IPerksService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPerksService, Korvel::Framework::Core::IService);

        using PerkList = std::vector<std::shared_ptr<Settings::Perk>>;

        // `count` new perks for the player's factions outside the restricted ones; changes nothing.
        virtual PerkList RollPerks(const std::vector<std::shared_ptr<Heroes::Fraction>>& restrictedFractions,
                                   int32_t count) = 0;
        // Appends to the run's perks and saves.
        virtual void AddPerks(const PerkList& perks) = 0;
        // A copy of the run's perk list (the perks themselves shared).
        virtual PerkList GetCurrentPerks() = 0;
        // One new perk per faction and buff, values summed, in order of first appearance.
        virtual PerkList GetMergedPerks() = 0;
        // The held offered list itself: Reset empties it in place.
        virtual PerkList& PreRolledPerks() = 0;
        // Holds the list as the offered perks and saves it.
        virtual void SetPreRolledPerks(const PerkList& perks) = 0;
        virtual Korvel::Framework::Currencies::CurrencyChange GetPerksRollCost() = 0;
        // The reroll price for the rerolls bought so far (the last price once past the list).
        virtual Korvel::Framework::Currencies::CurrencyChange GetPerksReRollCost() = 0;
        virtual void IncreaseReRollCount() = 0;
        // Empties the run's and the offered perks and the reroll count, saving.
        virtual void Reset() = 0;
    };
} // namespace Scripts::Runtime::Adventure
