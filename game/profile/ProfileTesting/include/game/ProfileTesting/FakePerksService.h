#pragma once

#include "game/Adventure/IPerksService.h"

#include <cstdint>
#include <vector>

namespace Scripts::Testing
{
    // A perks service that hands out the perks a test gives it and keeps what is added.
    class FakePerksService final : public Scripts::Runtime::Adventure::IPerksService
    {
    public:
        ENGINE_DECLARE_BASES(FakePerksService, Scripts::Runtime::Adventure::IPerksService);

        PerkList RollPerks(const std::vector<std::shared_ptr<Scripts::Runtime::Heroes::Fraction>>&,
                           int32_t count) override
        {
            PerkList rolled;
            for (int32_t i = 0; i < count && i < static_cast<int32_t>(Rolled.size()); ++i)
                rolled.push_back(Rolled[static_cast<size_t>(i)]);
            return rolled;
        }
        void AddPerks(const PerkList& perks) override { Held.insert(Held.end(), perks.begin(), perks.end()); }
        PerkList GetCurrentPerks() override { return Held; }
        // The held perks as they are: a test gives them merged.
        PerkList GetMergedPerks() override { return Held; }
        PerkList& PreRolledPerks() override { return PreRolled; }
        void SetPreRolledPerks(const PerkList& perks) override { PreRolled = perks; }
        Korvel::Framework::Currencies::CurrencyChange GetPerksRollCost() override { return RollCost; }
        Korvel::Framework::Currencies::CurrencyChange GetPerksReRollCost() override { return ReRollCost; }
        void IncreaseReRollCount() override { ++ReRollCount; }
        void Reset() override
        {
            Held.clear();
            PreRolled.clear();
            ReRollCount = 0;
            ++Resets;
        }

        // What RollPerks hands out, first ones first.
        PerkList Rolled;
        PerkList Held;
        PerkList PreRolled;
        Korvel::Framework::Currencies::CurrencyChange RollCost;
        Korvel::Framework::Currencies::CurrencyChange ReRollCost;
        int32_t ReRollCount = 0;
        int32_t Resets = 0;
    };
} // namespace Scripts::Testing
