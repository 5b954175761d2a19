#pragma once

#include "game/Adventure/IPerksService.h"

namespace Scripts::Runtime::Adventure
{
    // Stands in while the game has no adventure mode: rolls no perk and keeps none.
    class NoPerksService final : public IPerksService
    {
    public:
        ENGINE_DECLARE_BASES(NoPerksService, IPerksService);

        PerkList RollPerks(const std::vector<std::shared_ptr<Heroes::Fraction>>& restrictedFractions,
                           int32_t count) override;
        void AddPerks(const PerkList& perks) override;
        // None: no adventure runs.
        PerkList GetMergedPerks() override { return {}; }
    };
} // namespace Scripts::Runtime::Adventure
