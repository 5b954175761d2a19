#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Heroes/Fraction.h"
#include "game/Rewards/Perk.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Adventure
{
    // The adventure's perks: rolled for rewards and kept for the run.
    class IPerksService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPerksService, Korvel::Framework::Core::IService);

        using PerkList = std::vector<std::shared_ptr<Settings::Perk>>;

        // Up to `count` perks of the factions; may be empty.
        virtual PerkList RollPerks(const std::vector<std::shared_ptr<Heroes::Fraction>>& restrictedFractions,
                                   int32_t count) = 0;
        virtual void AddPerks(const PerkList& perks) = 0;
        // The perks the player holds in the current adventure, merged.
        virtual PerkList GetMergedPerks() = 0;
    };
} // namespace Scripts::Runtime::Adventure
